#pragma once

#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// The switch of the debugging aids. The options side bar leads here only with Ctrl held, or once it is on.
class DebugSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    DebugSettingsSideBar() : SettingsSideBar("DebugOptions")
    {
        AddRow(SettingRow::Switch("tsDebugIsOn", Localizer::GetString("tsDebugIsOn\\Header"),
                                  ApplicationSettings::Instance().DebugIsOn));
    }
};

} // namespace Brevant
