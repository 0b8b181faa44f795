#pragma once

#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// The first settings side bar: accounts, options, about, and a review of the application where a store is set.
class MainSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    MainSettingsSideBar();

Q_SIGNALS:
    void AccountSettingsClicked();
    void OptionsSettingsClicked();
    void AboutSettingsClicked();

private:
    void RateApplication();
};

} // namespace Brevant
