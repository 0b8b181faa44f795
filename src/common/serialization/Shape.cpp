/*
 * Turns plain values into text and back, steered by the kind their Shape names, and decides which
 * fields a record leaves out. Values arrive as untyped pointers, so the shape must belong to the
 * type behind the pointer. A field's converter comes before the built-in forms. On reading, the
 * parsers return an empty optional for bad text, which FromText turns into an exception, while
 * blank text for a number, date or the like counts as absent.
 */
#include "common/serialization/Shape.h"

#include "common/errors/Exception.h"

#include <QLocale>

namespace Brevant {
namespace {

template <class T>
const T& As(const void* value)
{
    return *static_cast<const T*>(value);
}

// A failed parse leaves the value as it was.
template <class T>
bool Assign(void* value, const std::optional<T>& parsed)
{
    if (parsed)
        *static_cast<T*>(value) = *parsed;
    return parsed.has_value();
}

std::optional<bool> ParseBool(QStringView text)
{
    if (text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<qint64> ParseInteger(QStringView text, const EnumTable* names)
{
    bool ok = false;
    // The number is tried first, so an enumeration reads from "2" as well as from a name, even
    // when no member has that value.
    if (const qint64 number = text.toLongLong(&ok); ok)
        return number;
    return names ? names->ValueOf(text, Qt::CaseInsensitive) : std::nullopt;
}

std::optional<double> ParseDouble(QStringView text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<QUuid> ParseGuid(QStringView text)
{
    const QUuid guid = QUuid::fromString(text);
    // QUuid gives the null GUID for malformed text as well, so that result counts only when the
    // text spells it out.
    const bool valid = !guid.isNull() || text == guid.toString(QUuid::WithoutBraces);
    return valid ? std::optional(guid) : std::nullopt;
}

bool Parse(const Shape& shape, QStringView text, void* value)
{
    switch (shape.Is) {
    case Shape::Kind::Bool: return Assign(value, ParseBool(text));
    case Shape::Kind::Double: return Assign(value, ParseDouble(text));
    case Shape::Kind::DateTime: return Assign(value, DateTime::TryParseIso(text));
    case Shape::Kind::Guid: return Assign(value, ParseGuid(text));
    case Shape::Kind::Integer:
    case Shape::Kind::Enum: {
        const auto number = ParseInteger(text, shape.Names);
        // A number outside the type's range fails here: 300 in an unsigned 8-bit field is stored
        // as 44, which differs.
        return number && shape.SetNumber(value, *number);
    }
    default: return false;
    }
}

} // namespace

bool Field::IsLeftOut(const void* record) const
{
    const Shape& shape = GetShape();
    switch (shape.Is) {
    // An optional that holds an empty text is still written, since OmitEmpty looks only at the
    // field's own kind.
    case Shape::Kind::Optional: return !KeepsNull && shape.Count(In(record)) == 0;
    case Shape::Kind::List: return OmitsEmpty && shape.Count(In(record)) == 0;
    case Shape::Kind::Text: return OmitsEmpty && As<QString>(In(record)).isEmpty();
    default: return false;
    }
}

QString Shape::ToText(const void* value, const Field* field) const
{
    if (field && field->Conversion)
        return field->Conversion->Write(value);
    switch (Is) {
    case Kind::Bool: return As<bool>(value) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Integer:
    case Kind::Enum: return Names ? Names->NameOf(GetNumber(value)) : QString::number(GetNumber(value));
    // The fewest digits that read back as the same double: 0.1 stays "0.1".
    case Kind::Double: return QString::number(As<double>(value), 'g', QLocale::FloatingPointShortest);
    case Kind::Text: return As<QString>(value);
    case Kind::DateTime: return As<DateTime>(value).ToIso();
    case Kind::Guid: return As<QUuid>(value).toString(QUuid::WithoutBraces);
    case Kind::Xml: return As<RawXml>(value).Text;
    case Kind::Json: return As<RawJson>(value).Text;
    default: throw InvalidOperationException("Only a plain value has a text form.");
    }
}

bool Shape::FromText(const QString& text, void* value, const Field* field, QLatin1String token) const
{
    if (field && field->Conversion)
        return field->Conversion->Read(text, token, value);
    // These three take the text as it is, blanks and empty text included.
    switch (Is) {
    case Kind::Text: return Assign<QString>(value, text);
    case Kind::Xml: return Assign<RawXml>(value, RawXml{text});
    case Kind::Json: return Assign<RawJson>(value, RawJson{text});
    default: break;
    }
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return false;
    if (!Parse(*this, trimmed, value))
        throw FormatException(
            QString("\"%1\" is not a valid value for %2.").arg(text.left(60), field ? field->Name : XmlName));
    return true;
}

} // namespace Brevant
