#pragma once

#include <QString>

namespace Brevant {

/// The UTF-8 text of a file, without its byte-order mark. A path that starts with ":/" names a
/// compiled-in resource. Throws `PlatformError` when the file cannot be read.
QString ReadTextFile(const QString& path);

} // namespace Brevant
