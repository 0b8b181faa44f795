#pragma once

#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

class BrevantApplication;

/// The defaults of new appointments: the calendar, the length, and suggestions while typing.
class AppointmentOptionsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    explicit AppointmentOptionsSettingsSideBar(BrevantApplication& application);

    /// Also reads the calendars that take new appointments.
    QCoro::Task<> Load() override;

private:
    BrevantApplication& application_;
    SettingRow* defaultCalendar_;
};

} // namespace Brevant
