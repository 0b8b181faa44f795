#pragma once

#include <QString>

namespace Brevant {

/// Replaces tokens, keys, authorisation codes and passwords by "***" wherever they stand in the text:
/// in an address, a form or JSON. Every log line and report passes through it.
QString MaskSecrets(const QString& text);

} // namespace Brevant
