#include "ui/settings/sidebars/options/ColorSettingsSideBar.h"

#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/colors/QuillonColors.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "ui/settings/sidebars/menus/AccountsSettingsSideBar.h"

namespace Brevant {

ColorSettingsSideBar::ColorSettingsSideBar(BrevantApplication& application)
    : SettingsSideBar("Colors"), application_(application)
{
    AddRows();
}

QCoro::Task<> ColorSettingsSideBar::Load()
{
    co_await SettingsSideBar::Load();
    auto read = OnWorker(this, [&model = application_.GetModel()] {
        auto accounts = model.CalendarAccounts();
        AccountsSettingsSideBar::SortByType(accounts);
        std::vector<AccountCalendars> found;
        for (const auto& account : accounts) {
            std::vector<ICalendar> calendars = account->GetCalendars();
            // Their colour is that of birthdays.
            std::erase_if(calendars, [](const ICalendar& calendar) {
                return calendar.CategoryID == Category::BirthdayCategoryID;
            });
            if (!calendars.empty())
                found.push_back({AccountsSettingsSideBar::DisplayName(*account), std::move(calendars)});
        }
        return found;
    });
    accounts_ = co_await read;
    ClearRows();
    AddRows();
    co_await SettingsSideBar::Load();
}

void ColorSettingsSideBar::AddRows()
{
    auto& settings = ApplicationSettings::Instance();
    using enum QuillonColors::ColorPalette;
    const QPointer self(this);
    AddRow(SettingRow::Switch(
               "tglModernPalette", Localizer::GetString("tglModernPalette\\Header"),
               [&settings] { return settings.ColorPalette() == Modern; },
               [&settings](bool modern) { settings.ColorPalette.Set(modern ? Modern : Classic); }))
        .ThenAwait([self, &application = application_](int) -> QCoro::Task<> {
            QuillonColors::SetColorPalette();
            if (self)
                self->InitializeAfterPaletteChoice();
            auto announced =
                OnWorker(nullptr, [&application] { application.GetModel().ResetAppointmentColorPalette(); });
            co_await announced;
        });

    const std::vector<int> categories = ColorSettings::Categories();
    QStringList names;
    for (const int category : categories)
        names << QuillonColors::GetColorName(Category::GetColorID(category));
    for (const AccountCalendars& account : accounts_) {
        for (const ICalendar& calendar : account.Calendars) {
            auto chosen = std::make_shared<int>(calendar.CategoryID);
            const QUuid id = calendar.CalendarID;
            AddRow(SettingRow::Choice(
                       "cboCalendarColor", calendar.Name, names,
                       [chosen, categories] {
                           const auto found = std::ranges::find(categories, *chosen);
                           return found == categories.end() ? -1 : int(found - categories.begin());
                       },
                       [chosen, categories](int index) { *chosen = categories.at(index); }))
                .InSection(account.AccountName)
                .ThenAwait(
                    [&application = application_, id, categories](int index) -> QCoro::Task<> {
                        auto stored = OnWorker(nullptr, [&application, id, category = categories.at(index)] {
                            application.GetModel().SetCalendarCategoryID(id, category);
                        });
                        co_await stored;
                    },
                    false);
        }
    }

    AddCategoryColorRow("cboTaskColor", Localizer::GetString("Tasks"), Category::TaskCategoryID,
                        &Category::SetTaskColorID, settings.TaskColorID);
    AddCategoryColorRow("cboBirthdayColor", Localizer::GetString("Birthday"), Category::BirthdayCategoryID,
                        &Category::SetBirthdayColorID, settings.BirthdayColorID);
    InitializeAfterPaletteChoice();
}

void ColorSettingsSideBar::AddCategoryColorRow(const QString& name, const QString& label, int categoryID,
                                               void (*setColorID)(int), Setting<int>& stored)
{
    // The choices are the colours of the palette, which the palette switch replaces.
    AddRow(SettingRow::Choice(
               name, label, {},
               [this, categoryID] {
                   const int colorID = Category::GetColorID(categoryID);
                   const auto& colors = vm_.Colors();
                   const auto found = std::ranges::find_if(
                       colors, [&](const QColor& color) { return QuillonColors::GetColorID(color) == colorID; });
                   return found == colors.end() ? -1 : int(found - colors.begin());
               },
               [this, setColorID, &stored](int index) {
                   const int colorID = QuillonColors::GetColorID(vm_.Colors().at(index));
                   stored.Set(colorID);
                   setColorID(colorID);
               }))
        .InSection(Localizer::GetString("OtherColors"));
}

void ColorSettingsSideBar::InitializeAfterPaletteChoice()
{
    vm_.ReloadColors();
    QStringList names;
    QVariantList colors;
    for (const QColor& color : vm_.Colors()) {
        names << QuillonColors::GetColorName(QuillonColors::GetColorID(color));
        colors << color;
    }
    QVariantList categoryColors;
    for (const int category : ColorSettings::Categories())
        categoryColors << Category::GetColor(category);

    for (const auto& row : AllRows()) {
        if (row->objectName() == "cboTaskColor" || row->objectName() == "cboBirthdayColor")
            row->SetChoices(names, colors);
        else if (row->objectName() == "cboCalendarColor")
            row->SetSwatches(categoryColors);
    }
}

} // namespace Brevant
