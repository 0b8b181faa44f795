#pragma once

#include "ui/kit/application/IMainPageHelper.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// How the calendar views look. A change rebuilds them, except following the current day.
class ViewOptionsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    explicit ViewOptionsSettingsSideBar(Fennick::IMainPageHelper& mainPage);
};

} // namespace Brevant
