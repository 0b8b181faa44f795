#pragma once

#include <QString>

/// Where Quillon keeps its files. Each function returns an absolute path without a trailing slash,
/// creates the folder (mode 0700) when it is missing and throws `PlatformError` when it cannot.
///
/// The folders follow the XDG base directories, unless the environment variable `QUILLON_HOME`
/// names one folder to hold them all.
namespace Brevant::Folders {

/// This application's own data: settings, logs, reports.
QString Local();

/// The notifications and background tasks that the agent is to carry out.
QString Schedule();

/// A named folder shared with the maker's other products, such as "TarnDatabase" or "Signals".
QString Shared(const QString& name);

/// Files that are handed to other programs and may vanish at any time.
QString Temporary();

/// Files the user edits: their copy of the deployment settings.
QString Configuration();

/// Sockets, and whatever else ends with the log-in.
QString Runtime();

/// Desktop entries that are started at log-in.
QString Autostart();

} // namespace Brevant::Folders
