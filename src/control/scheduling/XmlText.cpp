#include "control/scheduling/XmlText.h"

namespace Brevant::XmlText {

QString Escape(const QString& text)
{
    QString escaped = text.toHtmlEscaped().replace('\'', "&apos;");
    return escaped.removeIf(
        [](QChar c) { return (c < ' ' && c != '\t' && c != '\n' && c != '\r') || c.unicode() > 0xFFFD; });
}

QString Element(const char* name, const Attributes& attributes, const QString& content)
{
    QString element = QString('<') + name;
    for (const auto& [attribute, value] : attributes)
        element += QString(" %1=\"%2\"").arg(attribute, Escape(value));
    return element + '>' + content + "</" + name + '>';
}

} // namespace Brevant::XmlText
