#pragma once

#include <QStringList>
#include <optional>

namespace Brevant {

QString AppendSpaceIfNotEmpty(const QString& text);
QString CapitalizeFirstLetter(const QString& text);

/// Decodes Base64 of either alphabet, padded or not, as UTF-8. None for an empty text; throws for
/// a text that is not Base64.
std::optional<QString> ConverFromBase64Utf8(const QString& text);

/// Whether two lists hold the same texts, in any order.
bool IsEqualTo(QStringList first, QStringList second);

/// The text without the UTF-16 units that XML 1.0 forbids. Surrogates go too, and emoji with them.
QString FilterValidXmlCharacters(const QString& text);

} // namespace Brevant
