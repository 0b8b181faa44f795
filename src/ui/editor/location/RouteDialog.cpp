#include "ui/editor/location/RouteDialog.h"

#include "common/async/Detached.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/web/WebBrowser.h"
#include "ui/editor/location/MapAddresses.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/screens/ScreenHost.h"

namespace Brevant {

RouteDialog::RouteDialog(QString location)
    : Screen(Fennick::QmlFile("Quillon.Editor", "RouteDialogView")),
      toAddress_(std::move(location)),
      fromHome_(ApplicationSettings::Instance().HomeAddress()),
      fromWork_(ApplicationSettings::Instance().WorkAddress()),
      fromOther_(ApplicationSettings::Instance().OtherAddress())
{
    connect(this, &Screen::Closed, this, &RouteDialog::RememberAddresses);
}

void RouteDialog::routeFromHome()
{
    Route(fromHome_);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIRouteHome);
}

void RouteDialog::routeFromWork()
{
    Route(fromWork_);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIRouteWork);
}

void RouteDialog::routeFromOther()
{
    Route(fromOther_);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIRouteOther);
}

void RouteDialog::Route(const QString& from)
{
    if (from.isEmpty() || toAddress_.isEmpty())
        return;
    if (WebBrowser::OpenUrl(MapAddresses::Route(from, toAddress_)))
        close();
    else
        StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("AddressNotOpened")));
}

void RouteDialog::RememberAddresses() const
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.HomeAddress.Set(fromHome_);
    settings.WorkAddress.Set(fromWork_);
    settings.OtherAddress.Set(fromOther_);
}

} // namespace Brevant
