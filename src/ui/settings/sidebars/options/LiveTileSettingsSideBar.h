#pragma once

#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

class BrevantApplication;

/// What the tray item's summary of coming appointments shows: each calendar, tasks and birthdays. Every change
/// reschedules it at once.
class LiveTileSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    explicit LiveTileSettingsSideBar(BrevantApplication& application);

    /// Also reads the calendars.
    QCoro::Task<> Load() override;

private:
    void AddCommonRows();

    BrevantApplication& application_;
};

} // namespace Brevant
