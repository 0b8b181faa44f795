/*
 * Converts setting values to and from the form that the container stores. Numbers, booleans and
 * strings go in as they are; ids, colours, dates and number lists pass through a pair of ToText
 * and FromText overloads. Read throws when the stored alternative or its text does not fit the
 * type. The member templates are defined here, so a further type needs its own instantiation at
 * the end.
 */
#include "common/settings/SettingForm.h"

#include "common/errors/Exception.h"

#include <QStringList>

namespace Brevant {
namespace {

constexpr QStringView kDateTimeFormat = u"yyyy-MM-ddTHH':'mm':'ssZ";

// The types that the container does not have are kept as text. `FromText` is false for a text of another form.

QString ToText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces);
}

bool FromText(const QString& text, QUuid& id)
{
    id = QUuid::fromString(text);
    // A failed parse also gives the null id, so a null result is accepted only when the text is
    // exactly how ToText spells that id.
    return !id.isNull() || text == ToText(id);
}

QString ToText(const QColor& color)
{
    return color.name(QColor::HexArgb).toUpper();
}

bool FromText(const QString& text, QColor& color)
{
    color = QColor::fromString(text);
    // fromString also takes names such as "red" and shorter hex forms. Nine characters after which
    // the first is "#" leave only #AARRGGBB, the form that ToText writes.
    return text.size() == 9 && text.startsWith('#') && color.isValid();
}

QString ToText(DateTime value)
{
    return value.ToString(kDateTimeFormat);
}

bool FromText(const QString& text, DateTime& value)
{
    const auto parsed = DateTime::TryParseExact(text, kDateTimeFormat);
    value = parsed.value_or(DateTime()).WithKind(DateTimeKind::Utc);
    return parsed.has_value();
}

QString ToText(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(',');
}

bool FromText(const QString& text, std::vector<int>& numbers)
{
    bool valid = true;
    // Empty text has no pieces, so it reads as an empty list, which is what ToText writes for one.
    for (const QString& piece : text.split(',', Qt::SkipEmptyParts)) {
        numbers.push_back(piece.toInt(&valid));
        if (!valid)
            break;
    }
    return valid;
}

template <class T>
constexpr bool kIsNative = std::is_arithmetic_v<T> || std::is_same_v<T, QString>;

} // namespace

SettingValue NullSetting()
{
    return QStringLiteral("null");
}

void ThrowMalformedSetting(const QString& key)
{
    throw FormatException("The setting " + key + " holds a value of the wrong form");
}

template <class T>
SettingValue SettingForm<T>::Write(const T& value)
{
    if constexpr (kIsNative<T>)
        return value;
    else
        return ToText(value);
}

template <class T>
T SettingForm<T>::Read(const SettingValue& stored, const QString& key)
{
    T value{};
    if constexpr (kIsNative<T>) {
        if (stored == NullSetting())
            return value;
        if (const T* native = std::get_if<T>(&stored))
            return *native;
    } else {
        if (const auto* text = std::get_if<QString>(&stored); text && FromText(*text, value))
            return value;
    }
    ThrowMalformedSetting(key);
}

template struct SettingForm<int>;
template struct SettingForm<bool>;
template struct SettingForm<std::uint8_t>;
template struct SettingForm<QString>;
template struct SettingForm<QUuid>;
template struct SettingForm<QColor>;
template struct SettingForm<DateTime>;
template struct SettingForm<std::vector<int>>;

} // namespace Brevant
