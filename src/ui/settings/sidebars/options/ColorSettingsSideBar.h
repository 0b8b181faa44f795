#pragma once

#include "common/settings/Setting.h"
#include "model/items/Calendar.h"
#include "ui/settings/sidebars/SettingsSideBar.h"
#include "viewmodels/settings/ColorSettings.h"

namespace Brevant {

class BrevantApplication;

/// The palette, the colour of each calendar, and those of tasks and birthdays.
class ColorSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    explicit ColorSettingsSideBar(BrevantApplication& application);

    /// Also reads the calendars.
    QCoro::Task<> Load() override;

private:
    void AddRows();
    void AddCategoryColorRow(const QString& name, const QString& label, int categoryID, void (*setColorID)(int),
                             Setting<int>& stored);
    /// Shows the colours of the palette in use.
    void InitializeAfterPaletteChoice();

    struct AccountCalendars
    {
        QString AccountName;
        std::vector<ICalendar> Calendars;
    };

    BrevantApplication& application_;
    ColorSettings vm_;
    std::vector<AccountCalendars> accounts_;
};

} // namespace Brevant
