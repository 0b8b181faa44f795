#include "ui/settings/sidebars/options/AppointmentOptionsSettingsSideBar.h"

#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "viewmodels/settings/AppointmentOptionsSettings.h"

namespace Brevant {
namespace {

using DefaultCalendar = AppointmentOptionsSettings::DefaultCalendar;

/// A calendar's name, with its account's where another calendar has the same name.
QStringList Names(const std::vector<DefaultCalendar>& calendars)
{
    QStringList names;
    for (const DefaultCalendar& calendar : calendars) {
        if (calendar.CalendarID.isNull())
            names << Localizer::GetString("NoDefaultCalendar");
        else if (std::ranges::count(calendars, calendar.Name, &DefaultCalendar::Name) > 1)
            names << calendar.Name + " (" + calendar.AccountName + ")";
        else
            names << calendar.Name;
    }
    return names;
}

QVariantList Swatches(const std::vector<DefaultCalendar>& calendars)
{
    QVariantList swatches;
    for (const DefaultCalendar& calendar : calendars) {
        const bool known = !calendar.CalendarID.isNull() &&
                           std::ranges::count(Category::GetAllCalendarCategoryIDs(), calendar.CategoryID) > 0;
        swatches << (known ? Category::GetColor(calendar.CategoryID) : QColor(Qt::transparent));
    }
    return swatches;
}

} // namespace

AppointmentOptionsSettingsSideBar::AppointmentOptionsSettingsSideBar(BrevantApplication& application)
    : SettingsSideBar("AppointmentOptions"), application_(application)
{
    auto& settings = ApplicationSettings::Instance();
    auto& choices = AppointmentOptionsSettings::Instance();

    defaultCalendar_ = &AddRow(SettingRow::Choice(
        "cboDefaultCalendar", Localizer::GetString("lblDefaultCalendar\\Text"),
        Names(choices.DefaultCalendarItemssource()),
        [&settings, &choices] { return choices.IndexOfDefaultCalendar(settings.DefaultCalendarID()); },
        [&settings, &choices](int index) {
            const auto& calendar = choices.DefaultCalendarItemssource().at(index);
            settings.DefaultCalendarID.Set(AppointmentOptionsSettings::StoredDefaultCalendar(calendar));
        }));

    std::vector<int> lengths;
    QStringList lengthNames;
    for (const auto& length : choices.DefaultAppointmentLengths()) {
        lengths.push_back(*length.Minutes);
        lengthNames << length.FormattedValue();
    }
    AddRow(SettingRow::Choice("cboDefaultAppointmentLength", Localizer::GetString("lblDefaultAppointmentLength\\Text"),
                              settings.DefaultAppointmentLengthInMinutes, lengths, lengthNames))
        .ReportingErrorsOnly();
    AddRow(SettingRow::Switch("tglSuggestions", Localizer::GetString("tglSuggestions\\Header"), settings.Suggestions));
}

QCoro::Task<> AppointmentOptionsSettingsSideBar::Load()
{
    co_await SettingsSideBar::Load();
    auto read = OnWorker(this, [&application = application_] { return application.GetAddNewCalendars(); });
    const std::vector<CalendarView> calendars = co_await read;

    std::vector<DefaultCalendar> choices;
    for (const auto& [account, calendar] : calendars) {
        choices.push_back({calendar.CalendarID, calendar.ProviderCalendarID, calendar.Name,
                           account->ProviderAccountEMail(), calendar.CategoryID});
    }
    auto& settings = AppointmentOptionsSettings::Instance();
    settings.SetDefaultCalendars(std::move(choices));
    defaultCalendar_->SetChoices(Names(settings.DefaultCalendarItemssource()),
                                 Swatches(settings.DefaultCalendarItemssource()));
}

} // namespace Brevant
