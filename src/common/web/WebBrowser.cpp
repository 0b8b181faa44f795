#include "common/web/WebBrowser.h"

#include "common/logging/QuillonAnalytics.h"
#include "platform/Launcher.h"

namespace Brevant {

bool WebBrowser::OpenUrl(const QString& url)
{
    return Launcher::OpenUri(QUrl(url.trimmed()));
}

bool WebBrowser::IsWebAddress(const QString& url)
{
    const QUrl address(url.trimmed());
    return address.isValid() && (address.scheme() == "http" || address.scheme() == "https") &&
           !address.host().isEmpty();
}

bool WebBrowser::OpenWebAddress(const QString& url)
{
    return IsWebAddress(url) && OpenUrl(url);
}

void UserFeedback::LaunchFeedback(const QString& address)
{
    if (address != WindowsFeedback && WebBrowser::OpenUrl(address))
        QuillonAnalytics::TrackView(AnalyticsViewName::WebUservoice);
}

} // namespace Brevant
