#include "common/text/StringExtensions.h"

#include "common/errors/Exception.h"

namespace Brevant {

QString AppendSpaceIfNotEmpty(const QString& text)
{
    return text.isEmpty() ? text : text + ' ';
}

QString CapitalizeFirstLetter(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

std::optional<QString> ConverFromBase64Utf8(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QByteArray encoded = text.toLatin1().replace('-', '+').replace('_', '/');
    encoded.append((4 - encoded.size() % 4) % 4, '=');
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw FormatException("The text is not valid Base64");
    return QString::fromUtf8(*decoded);
}

bool IsEqualTo(QStringList first, QStringList second)
{
    first.sort();
    second.sort();
    return first == second;
}

QString FilterValidXmlCharacters(const QString& text)
{
    return QString(text).removeIf([](QChar c) {
        const bool forbiddenControl = c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r';
        return forbiddenControl || c.isSurrogate() || c.unicode() > 0xFFFD;
    });
}

} // namespace Brevant
