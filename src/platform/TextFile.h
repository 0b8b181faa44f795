#pragma once

#include <QString>

namespace Brevant {

/// The UTF-8 text of a file, without its byte-order mark. A path that starts with ":/" names a
/// compiled-in resource. Throws `PlatformError` when the file cannot be read.
QString ReadTextFile(const QString& path);

/// Replaces the file in one step, so that a reader sees either the old or the new content.
void WriteFile(const QString& path, const QByteArray& content);

/// Makes a file that only the user can read, unless it exists. Of two processes that race, one wins whole.
void CreatePrivateFileOnce(const QString& path, const QByteArray& content);

} // namespace Brevant
