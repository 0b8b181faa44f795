#pragma once

#include "model/accounts/AccountType.h"

#include <QString>

// From what people type to what a service needs.
namespace Brevant {

/// Adds https where there is no scheme, the default port where there is neither scheme nor port, and the default path
/// (percent-encoded) where there is no path. Throws `AccountConnectionException` when that gives no web address.
QString AutoCompleteUri(const QString& server, int defaultPortNumber, const QString& defaultPath);

/// Where a kind of CalDAV server keeps the user's calendars.
QString CompleteCaldavServer(AccountType type, const QString& server, const QString& userName);

/// The address of the server's web services; empty for an empty text.
QString CompleteExchangeServer(const QString& server);

/// Groups sixteen characters in fours, as iCloud shows an app-specific password; leaves any other text alone.
QString FormatIcloudPassword(QString password);
bool IsIcloudPassword(const QString& password);

} // namespace Brevant
