#pragma once

#include <QString>

namespace Brevant {
namespace WebBrowser {

/// Opens one of the application's own addresses with the program for its scheme. False, and no error,
/// for an address that is empty (not set in this deployment), invalid, a file or without a handler.
bool OpenUrl(const QString& url);

/// Whether the text is an http or https address with a host.
bool IsWebAddress(const QString& url);

/// Opens an address that came from outside (an invitation, a feed, a contact): http and https only.
bool OpenWebAddress(const QString& url);

} // namespace WebBrowser

namespace UserFeedback {

/// Stands for the system's own feedback page, which is not opened.
inline constexpr auto WindowsFeedback = "windowsfeedback";

void LaunchFeedback(const QString& address);

} // namespace UserFeedback
} // namespace Brevant
