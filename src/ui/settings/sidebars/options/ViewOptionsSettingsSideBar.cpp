#include "ui/settings/sidebars/options/ViewOptionsSettingsSideBar.h"

#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "viewmodels/settings/ViewOptionsSettings.h"

namespace Brevant {

ViewOptionsSettingsSideBar::ViewOptionsSettingsSideBar(Fennick::IMainPageHelper& mainPage)
    : SettingsSideBar("ViewOptions")
{
    auto& settings = ApplicationSettings::Instance();
    auto& choices = ViewOptionsSettings::Instance();
    const auto restartViews = [&mainPage] { mainPage.RestartAllViewsInstance(); };

    QStringList dayNames;
    for (const auto& day : choices.WeekStartDays())
        dayNames << day.DayName;
    AddRow(SettingRow::Choice(
               "cboWeekStartDay", Localizer::GetString("lblWeekStartDay\\Text"), dayNames,
               [&settings, &choices] {
                   const auto& days = choices.WeekStartDays();
                   const auto found = std::ranges::find(days, settings.FirstDayOfWeek(),
                                                        &ViewOptionsSettings::WeekStartDay::DayOfWeek);
                   return found == days.end() ? -1 : int(found - days.begin());
               },
               [&settings, &choices](int index) {
                   const auto& day = choices.WeekStartDays().at(index);
                   choices.SetSelectedWeekStartDay(day);
                   settings.FirstDayOfWeek.Set(day.DayOfWeek);
               }))
        .Then([&mainPage] { mainPage.ResetFirstDayOfWeek(); }, false);

    std::vector<int> hours;
    QStringList hourNames;
    for (const auto& hour : ViewOptionsSettings::DayStartHours()) {
        hours.push_back(hour.Value);
        hourNames << hour.Name;
    }
    AddRow(SettingRow::Choice("cboDayStartHour", Localizer::GetString("lblDayStartHour\\Text"), settings.DayStartHour,
                              hours, hourNames))
        .Then(restartViews, false);

    std::vector<TimeDisplayFormat> formats;
    QStringList formatNames;
    for (const auto& format : choices.TimeFormats()) {
        formats.push_back(format.Value);
        formatNames << format.Name;
    }
    AddRow(SettingRow::Choice("cboTimeFormat", Localizer::GetString("lblTimeFormat\\Text"), settings.TimeDisplayFormat,
                              formats, formatNames))
        .Then(
            [restartViews, &settings] {
                TimeConfiguration::SetTimeDisplayFormat(settings.TimeDisplayFormat());
                restartViews();
            },
            false);

    AddRow(
        SettingRow::Switch("tglWeeknumbers", Localizer::GetString("tglWeeknumbers\\Header"), settings.ShowWeeknumbers))
        .Then(restartViews, false);
    AddRow(SettingRow::Switch("tglUnansweredInvites", Localizer::GetString("tglUnansweredInvites\\Header"),
                              settings.ShowUnansweredInvites))
        .Then(restartViews, false);
    AddRow(SettingRow::Switch("tglFollowCurrentDay", Localizer::GetString("tglFollowCurrentDay\\Header"),
                              settings.FollowCurrentDay));
    AddRow(SettingRow::Switch("tglRoundedCorners", Localizer::GetString("tglRoundedCorners\\Header"),
                              settings.RoundedCorners))
        .Then(restartViews);
    AddRow(SettingRow::Switch("tglHighlightWholeCurrentDay",
                              Localizer::GetString("tglHighlightWholeCurrentDay\\Header"),
                              settings.HighlightWholeCurrentDay))
        .Then(restartViews);
    AddRow(SettingRow::Switch("tglShowEmptyDaysInListView", Localizer::GetString("tglShowEmptyDaysInListView\\Header"),
                              settings.ShowEmptyDaysInListView))
        .Then(restartViews);
}

} // namespace Brevant
