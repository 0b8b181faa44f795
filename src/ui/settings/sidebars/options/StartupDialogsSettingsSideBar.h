#pragma once

#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// Whether the promotions and the news of a new version are shown at start-up.
class StartupDialogsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    StartupDialogsSettingsSideBar() : SettingsSideBar("StartupDialogs")
    {
        auto& settings = ApplicationSettings::Instance();
        AddRow(SettingRow::Switch("tglShowPromoDialogs", Localizer::GetString("tglShowPromoDialogs\\Header"),
                                  settings.ShowPromoDialogs));
        AddRow(SettingRow::Switch("tglNewFeatureDialog", Localizer::GetString("tglNewFeatureDialog\\Header"),
                                  settings.ShowNewFeaturesDialog));
    }
};

} // namespace Brevant
