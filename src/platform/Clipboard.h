#pragma once

#include <QString>

namespace Brevant::Clipboard {

/// GUI thread only. False in a process without windows.
bool SetText(const QString& text);

} // namespace Brevant::Clipboard
