#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace Brevant::XmlText {

using Attributes = std::vector<std::pair<const char*, QString>>;

/// Text for a tile or toast document: escaped, and without the characters that XML forbids. Emoji stay.
QString Escape(const QString& text);

/// The attributes' values are escaped here; the content must be markup already.
QString Element(const char* name, const Attributes& attributes, const QString& content = {});

} // namespace Brevant::XmlText
