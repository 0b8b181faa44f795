#include "ui/settings/sidebars/menus/MainSettingsSideBar.h"

#include "common/logging/QuillonAnalytics.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"

namespace Brevant {

MainSettingsSideBar::MainSettingsSideBar() : SettingsSideBar("dlgMainSettings\\HeaderText")
{
    // It is the top of the settings, so there is nowhere to go back to.
    SetBackButtonVisible(false);
    AddEntry("btnAccounts", "btnAccounts\\Content", "person-circle", Leaving::ClosesFirst,
             [this] { Q_EMIT AccountSettingsClicked(); });
    AddEntry("btnOptions", "btnOptions\\Content", "sliders", Leaving::ClosesFirst,
             [this] { Q_EMIT OptionsSettingsClicked(); });
    AddEntry("btnAbout", "btnAbout\\Content", "info-circle", Leaving::ClosesFirst,
             [this] { Q_EMIT AboutSettingsClicked(); });
    if (!QuillonUrl::ReviewAppUrl().isEmpty())
        AddEntry("btnRate", "btnRate\\Content", "star", Leaving::Stays, [this] { RateApplication(); });
}

void MainSettingsSideBar::RateApplication()
{
    // Whether a program took the address makes no difference here.
    WebBrowser::OpenUrl(QuillonUrl::ReviewAppUrl());
    close();
    QuillonAnalytics::TrackView(AnalyticsViewName::StoreRateAndReview);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIRateAndReview);
}

} // namespace Brevant
