/*
 * Fills a value from XML by walking its Shape, the run-time description of the type.
 * ReadXmlDocument parses the bytes and hands the root element to Read, which switches on the kind
 * of shape; records, lists and optionals call Read again for what they contain, and plain values
 * end in Shape::FromText. Names are compared without their namespace prefix. The target is written
 * in place, so a field whose element or attribute is missing keeps what it held.
 */
#include "common/errors/Exception.h"
#include "common/serialization/Serializers.h"

#include <pugixml.hpp>

#include <array>
#include <string_view>

namespace Brevant::Serializers {
namespace {

using Kind = Shape::Kind;

constexpr int kMaxDepth = 64;
constexpr QLatin1String kTextToken("String");

std::string_view LocalName(std::string_view name)
{
    // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole name is kept;
    // "xsi:nil" gives 3 + 1 = 4 and so "nil".
    return name.substr(name.find(':') + 1);
}

pugi::xml_attribute FindAttribute(pugi::xml_node element, std::string_view name)
{
    return element.find_attribute(
        [&](pugi::xml_attribute found) { return LocalName(found.name()) == LocalName(name); });
}

bool IsNil(pugi::xml_node element)
{
    // A missing attribute comes back as a null handle, for which as_bool gives false.
    return FindAttribute(element, "nil").as_bool();
}

QString TextOf(pugi::xml_node element)
{
    QString text;
    // Only direct children count: text and CDATA sections are joined, while a child element has an
    // empty value and adds nothing.
    for (const pugi::xml_node child : element.children())
        text += QString::fromUtf8(child.value());
    return text;
}

QString MarkupOf(const auto& nodes)
{
    struct Sink : pugi::xml_writer
    {
        QByteArray Bytes;
        void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), size); }
    } sink;
    for (const pugi::xml_node child : nodes)
        child.print(sink, "", pugi::format_raw, pugi::encoding_utf8);
    // pugixml prints a carriage return as it is, and the next reader would take it for a line end.
    return QString::fromUtf8(sink.Bytes.replace('\r', "&#xD;"));
}

// An optional is filled first and cleared again if its inner shape finds no value in the text. It
// still reports true then, because empty is a valid value for it.
bool ReadText(const QString& text, const Shape& shape, void* value, const Field* field)
{
    if (shape.Is == Kind::StoredAs)
        shape.ReadStored(value, [&](void* stored) { ReadText(text, shape.Inner(), stored, field); });
    else if (shape.Is != Kind::Optional)
        return shape.FromText(text, value, field, kTextToken);
    else if (!ReadText(text, shape.Inner(), shape.Add(value), field))
        shape.Clear(value);
    return true;
}

/// Elements usually come in declared order, so the search starts at the field that matched last.
const Field* FindElementField(const Shape& record, std::string_view name, size_t& position)
{
    // The position moves on only past a field that does not match, so a run of equal elements hits
    // at the first try. With three fields and position 1, a child that belongs to field 0 is found
    // after trying 1, 2 and 0. A record without fields never enters the loop, so the modulo cannot
    // divide by zero.
    for (size_t tried = 0; tried < record.Fields.size(); ++tried, position = (position + 1) % record.Fields.size()) {
        const Field& field = record.Fields[position];
        if (field.InXml && field.XmlPlace == Field::Place::Element && name == LocalName(field.NameInXml))
            return &field;
    }
    return nullptr;
}

bool Read(pugi::xml_node element, const Shape& shape, void* value, const Field* field, int depth);

void ReadRecord(pugi::xml_node element, const Shape& shape, void* record, int depth)
{
    // Only the step from a record to its field adds to the depth; lists and optionals pass it on
    // unchanged. The root is at 0, so a record at 64 is still read and one at 65 throws.
    if (depth > kMaxDepth)
        throw FormatException("The XML is nested too deeply.");
    // A `RawXml` in the place of the text keeps the children that no other field takes.
    RawXml* rest = nullptr;
    for (const Field& field : shape.Fields) {
        if (field.XmlPlace == Field::Place::Text && field.GetShape().Is == Kind::Xml) {
            rest = static_cast<RawXml*>(field.In(record));
        } else if (field.XmlPlace == Field::Place::Text) {
            // The field gets the record's own element, not a child of it.
            Read(element, field.GetShape(), field.In(record), &field, depth + 1);
        } else if (field.XmlPlace == Field::Place::Attribute) {
            if (const auto attribute = FindAttribute(element, field.NameInXml))
                ReadText(attribute.value(), field.GetShape(), field.In(record), &field);
        }
    }
    // Kept across the children, so that each search goes on from the last match.
    size_t position = 0;
    for (const pugi::xml_node child : element.children()) {
        if (const Field* field = FindElementField(shape, LocalName(child.name()), position))
            Read(child, field->GetShape(), field->In(record), field, depth + 1);
        else if (rest)
            rest->Text += MarkupOf(std::array{child});
    }
}

void ReadList(pugi::xml_node element, const Shape& shape, void* list, const Field* field, int depth)
{
    // Here the element is itself one item and the caller comes once for each, so clearing the list
    // would lose the earlier ones.
    if (field && field->IsRepeated) {
        Read(element, shape.Inner(), shape.Add(list), field, depth);
        return;
    }
    shape.Clear(list);
    const char* itemName = field ? field->ItemName : nullptr;
    for (const pugi::xml_node child : element.children()) {
        // Text nodes are passed over. Without an item name, each child element is an item,
        // whatever it is called.
        if (child.type() == pugi::node_element && (!itemName || LocalName(child.name()) == LocalName(itemName)))
            Read(child, shape.Inner(), shape.Add(list), field, depth);
    }
}

void ReadOptional(pugi::xml_node element, const Shape& shape, void* optional, const Field* field, int depth)
{
    // With one optional inside another, nil belongs to the inner one: the outer stays filled and
    // holds an empty optional, which the writer turns into nil again.
    if (IsNil(element) && shape.Inner().Is != Kind::Optional) {
        shape.Clear(optional);
        return;
    }
    // Each element of a repeated field adds to the list that the first one made.
    const bool continues = field && field->IsRepeated && shape.Count(optional) > 0;
    void* inner = continues ? const_cast<void*>(shape.Item(optional, 0)) : shape.Add(optional);
    if (!Read(element, shape.Inner(), inner, field, depth))
        shape.Clear(optional);
}

/// False when the element holds no value.
bool Read(pugi::xml_node element, const Shape& shape, void* value, const Field* field, int depth)
{
    switch (shape.Is) {
    case Kind::Record: ReadRecord(element, shape, value, depth); return true;
    case Kind::List: ReadList(element, shape, value, field, depth); return true;
    case Kind::Optional: ReadOptional(element, shape, value, field, depth); return true;
    case Kind::StoredAs:
        shape.ReadStored(value, [&](void* stored) { Read(element, shape.Inner(), stored, field, depth); });
        return true;
    case Kind::Xml: return shape.FromText(MarkupOf(element.children()), value, field, kTextToken);
    default: return shape.FromText(TextOf(element), value, field, kTextToken);
    }
}

} // namespace

void ReadXmlDocument(const QByteArray& utf8, const Shape& shape, void* value)
{
    pugi::xml_document document;
    // Text of nothing but whitespace is kept only where it is the sole child, so an element
    // holding one space reads as that space while indentation is dropped. The encoding is given
    // outright because the declaration from WriteXmlDocument names utf-16, whereas these bytes are
    // UTF-8.
    const auto result = document.load_buffer(utf8.constData(), size_t(utf8.size()),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        throw FormatException(QString("Malformed XML at byte %1: %2.").arg(result.offset).arg(result.description()));
    // The name of the root is not checked; the shape alone decides what is read.
    Read(document.document_element(), shape, value, nullptr, 0);
}

} // namespace Brevant::Serializers
