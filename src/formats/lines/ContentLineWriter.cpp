#include "formats/lines/ContentLineWriter.h"

#include <QRegularExpression>
#include <algorithm>

namespace Brevant {
namespace {

constexpr qsizetype kLineLength = 75;

QString PropertyEncode(QString value)
{
    return value.replace(u'\\', "\\\\").replace(u';', "\\;").replace(u',', "\\,");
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
    QStringView rest = line;
    for (qsizetype room = kLineLength; rest.size() > room; room = kLineLength - 1) {
        const qsizetype length = rest[room].isLowSurrogate() ? room - 1 : room;
        text_.append(rest.first(length)).append("\r\n ");
        rest = rest.sliced(length);
    }
    text_.append(rest).append("\r\n");
}

} // namespace Brevant
