#pragma once

#include <QString>

namespace Brevant {

/// Whether the text is exactly one emoji, of however many code points.
bool IsSingleEmoji(const QString& text);

} // namespace Brevant
