#include "formats/lines/ContentLineWriter.h"

#include <QRegularExpression>
#include <algorithm>

namespace Brevant {
namespace {

constexpr int kLineOctets = 75;

QString PropertyEncode(QString value)
{
    return value.replace(u'\\', "\\\\").replace(u';', "\\;").replace(u',', "\\,");
}

/// A surrogate pair counts in full at its first half.
int Utf8Size(QChar unit)
{
    return unit.unicode() < 0x80    ? 1
           : unit.unicode() < 0x800 ? 2
           : unit.isHighSurrogate() ? 4
           : unit.isLowSurrogate()  ? 0
                                    : 3;
}

/// Several values of which at least one is quoted, such as `"mailto:a","mailto:b"`.
bool IsQuotedList(const QString& value)
{
    static const QRegularExpression list(R"(\A("[^"]*+"|[^",;:]*+)(,(?1))++\z)");
    return value.contains(u'"') && list.match(value).hasMatch();
}

QString ParamEncode(QString value)
{
    value.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (IsQuotedList(value))
        return value;
    value.remove(u'"');
    const bool needsQuotes = std::ranges::any_of(value, [](QChar c) { return QStringView(u";:,=").contains(c); });
    return needsQuotes ? u'"' + value + u'"' : value;
}

/// A name that holds a separator or a quote would change how the rest of the line is read, so it is left out.
bool IsWritableParameterName(const QString& name)
{
    return !name.isEmpty() && std::ranges::none_of(name, [](QChar c) {
        return QStringView(u"\";:,=").contains(c) || c.category() == QChar::Other_Control;
    });
}

} // namespace

QString FormatLine(const QString& name, const QString& value, const XNameValueCollection& parameters)
{
    QString line = name.toUpper();
    for (const auto& parameter : parameters.Items) {
        if (IsWritableParameterName(parameter.Key))
            line += u';' + parameter.Key + u'=' + ParamEncode(parameter.Value);
    }
    line += u':' + value;
    return line.replace("\r\n", "\\n").replace(u'\r', "\\n").replace(u'\n', "\\n");
}

void ContentLineWriter::BeginBlock(const QString& component)
{
    Raw("BEGIN", component.toUpper());
}

void ContentLineWriter::EndBlock(const QString& component)
{
    Raw("END", component.toUpper());
}

void ContentLineWriter::Text(const QString& name, const QString& value, const XNameValueCollection& parameters)
{
    Raw(name, PropertyEncode(value), parameters);
}

void ContentLineWriter::Raw(const QString& name, const QString& value, const XNameValueCollection& parameters)
{
    const QString line = FormatLine(name, value, parameters);
    // A physical line holds at most 75 octets of UTF-8, the blank that begins a continuation included, and a character
    // is never split across two of them.
    qsizetype begin = 0;
    int octets = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const int size = Utf8Size(line[at]);
        if (octets + size > kLineOctets) {
            text_.append(QStringView(line).sliced(begin, at - begin)).append("\r\n ");
            begin = at;
            octets = 1;
        }
        octets += size;
    }
    text_.append(QStringView(line).sliced(begin)).append("\r\n");
}

} // namespace Brevant
