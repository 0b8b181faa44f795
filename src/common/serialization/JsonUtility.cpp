/*
 * Converts between JSON and C++ values whose layout is described by a Shape. Encoding walks shape
 * and value together to build a JSON tree, which is then printed; decoding parses the whole text
 * first and then walks the tree, storing into the value as it goes. Optionals, lists, records and
 * stored-as types recurse, and the plain kinds end in WritePlain and ReadPlain. The field is
 * handed down through optionals and lists, so its converter and options reach the innermost value.
 */
#include "common/serialization/JsonUtility.h"

#include "common/errors/Exception.h"

#include <nlohmann/json.hpp>

namespace Brevant::JsonUtility {
namespace {

using Json = nlohmann::ordered_json;
using Kind = Shape::Kind;

constexpr int kMaxDepth = 64;

Json Parse(const QByteArray& utf8)
{
    // The parser calls this as it goes, so deep nesting is refused before the tree is complete.
    // Dump recurses with each level, and the limit bounds its use of the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw FormatException("The JSON is nested too deeply.");
        return true;
    };
    try {
        return Json::parse(utf8.begin(), utf8.end(), limitDepth);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a token.
        throw FormatException(QString("Malformed JSON at byte %1.").arg(error.byte));
    } catch (const Json::exception&) {
        throw FormatException("Malformed JSON.");
    }
}

QString Dump(const Json& json)
{
    // Invalid UTF-8 becomes the replacement character; by default the library would throw.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json WritePlain(const Shape& shape, const void* value, const Field* field)
{
    if (!field || !field->Conversion) {
        if (shape.Is == Kind::Bool)
            return *static_cast<const bool*>(value);
        if (shape.Is == Kind::Double)
            return *static_cast<const double*>(value);
        if (shape.Is == Kind::Integer || (shape.Is == Kind::Enum && !(field && field->EnumByName)))
            return shape.GetNumber(value);
        if (shape.Is == Kind::Json) {
            // Parsed so that the text becomes part of the tree instead of a quoted string; an
            // empty text becomes null.
            const QString text = shape.ToText(value, field);
            return text.isEmpty() ? Json() : Parse(text.toUtf8());
        }
        if (shape.Is == Kind::DateTime) {
            const DateTime time = *static_cast<const DateTime*>(value);
            const bool isUtc = time.Kind() == DateTimeKind::Utc;
            return (isUtc ? time.ToLocalTime() : time.WithKind(DateTimeKind::Local)).ToIso().toStdString();
        }
    }
    return shape.ToText(value, field).toStdString();
}

Json Write(const Shape& shape, const void* value, const Field* field)
{
    Json json;
    switch (shape.Is) {
    case Kind::Optional:
        // Without an item the JSON stays null. A Nullable field holding Null gets here too, since
        // only its outer optional decides whether it is left out.
        if (shape.Count(value) > 0)
            json = Write(shape.Inner(), shape.Item(value, 0), field);
        return json;
    case Kind::List:
        json = Json::array();
        for (size_t i = 0; i < shape.Count(value); ++i)
            json.push_back(Write(shape.Inner(), shape.Item(value, i), field));
        return json;
    case Kind::Record:
        json = Json::object();
        for (const Field& member : shape.Fields) {
            if (member.InJson && !member.IsLeftOut(value))
                json[member.Name] = Write(member.GetShape(), member.In(value), &member);
        }
        return json;
    case Kind::StoredAs:
        shape.WriteStored(value, [&](const void* stored) { json = Write(shape.Inner(), stored, field); });
        return json;
    default: return WritePlain(shape, value, field);
    }
}

QLatin1String TokenName(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::string: return QLatin1String("String");
    case Json::value_t::boolean: return QLatin1String("Boolean");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QLatin1String("Integer");
    case Json::value_t::number_float: return QLatin1String("Float");
    case Json::value_t::array: return QLatin1String("StartArray");
    case Json::value_t::object: return QLatin1String("StartObject");
    default: return QLatin1String("Null");
    }
}

void Require(bool fits, const Json& json, const Field* field)
{
    if (!fits)
        throw FormatException(
            QString("Unexpected JSON token %1 for %2.").arg(TokenName(json), field ? field->Name : "the document"));
}

// An exact match wins over one that differs in case: with fields "ID" and "id", the key "id" finds
// the second. Failing that, the first field that matches without regard to case is taken.
const Field* FindField(const Shape& record, const std::string& key)
{
    const Field* anyCase = nullptr;
    for (const Field& field : record.Fields) {
        if (!field.InJson)
            continue;
        if (key == field.Name)
            return &field;
        if (!anyCase && qstricmp(key.c_str(), field.Name) == 0)
            anyCase = &field;
    }
    return anyCase;
}

bool ReadPlain(const Json& json, const Shape& shape, void* value, const Field* field)
{
    if (shape.Is == Kind::Json)
        return shape.FromText(Dump(json), value, field, TokenName(json));
    if (!field || !field->Conversion) {
        if (json.is_null())
            return false;
        Require(json.is_primitive(), json, field);
    }
    // A string loses its quotes and other tokens keep their JSON spelling, so 5 and "5" both read
    // as the integer 5.
    const QString text = json.is_string() ? QString::fromStdString(json.get_ref<const std::string&>()) : Dump(json);
    return shape.FromText(text, value, field, TokenName(json));
}

/// False when the JSON holds no value.
bool Read(const Json& json, const Shape& shape, void* value, const Field* field)
{
    switch (shape.Is) {
    case Kind::Optional: {
        // Null empties a plain optional. For a Nullable the outer optional is filled first and the
        // inner one cleared, which gives Null instead of absent.
        const bool keepsNull = shape.Inner().Is == Kind::Optional;
        if ((json.is_null() && !keepsNull) || !Read(json, shape.Inner(), shape.Add(value), field))
            shape.Clear(value);
        return true;
    }
    case Kind::List:
        Require(json.is_array() || json.is_null(), json, field);
        shape.Clear(value);
        // The item is added before it is read, so a null in a list of integers leaves a 0:
        // [1,null,3] gives 1, 0, 3.
        for (const Json& item : json)
            Read(item, shape.Inner(), shape.Add(value), field);
        return true;
    case Kind::Record:
        // Null for a field leaves the record's members as they are; at the root, where there is no
        // field, it is refused.
        Require(json.is_object() || (json.is_null() && field), json, field);
        for (const auto& [key, member] : json.items()) {
            if (const Field* known = FindField(shape, key))
                Read(member, known->GetShape(), known->In(value), known);
        }
        return true;
    case Kind::StoredAs:
        shape.ReadStored(value, [&](void* stored) { Read(json, shape.Inner(), stored, field); });
        return true;
    default: return ReadPlain(json, shape, value, field);
    }
}

} // namespace

QString Encode(const Shape& shape, const void* value)
{
    return Dump(Write(shape, value, nullptr));
}

void Decode(const QByteArray& utf8, const Shape& shape, void* value)
{
    // Stores directly into the value, so an exception can leave it partly filled; DecodeJson
    // passes a new one that is then discarded.
    Read(Parse(utf8), shape, value, nullptr);
}

} // namespace Brevant::JsonUtility
