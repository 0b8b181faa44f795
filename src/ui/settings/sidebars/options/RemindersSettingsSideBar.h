#pragma once

#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

class BrevantApplication;

/// The default reminders of appointments, whole-day appointments and birthdays. A change reschedules the reminders
/// and the tile at once.
class RemindersSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    explicit RemindersSettingsSideBar(BrevantApplication& application);
};

} // namespace Brevant
