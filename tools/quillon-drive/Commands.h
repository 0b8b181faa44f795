#pragma once

#include <QStringList>

namespace Brevant::Drive {

/// Runs one command line on the user's own data. Throws, with the reason, when it fails or is no command.
void Run(const QStringList& arguments);

} // namespace Brevant::Drive
