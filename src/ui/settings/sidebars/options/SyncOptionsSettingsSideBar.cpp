#include "ui/settings/sidebars/options/SyncOptionsSettingsSideBar.h"

#include "common/async/Worker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "viewmodels/settings/SyncOptionsSettings.h"

namespace Brevant {
namespace {

using Interval = std::optional<int>;

struct IntervalRow
{
    const char* Name;
    const char* LabelKey;
    const Setting<Interval>& Stored;
    AnalyticsEventAction Action;
};

QString Label(const Interval& minutes)
{
    return minutes ? QString::number(*minutes) : QString();
}

} // namespace

SyncOptionsSettingsSideBar::SyncOptionsSettingsSideBar(BrevantApplication& application, const SettingsDialogs& dialogs)
    : SettingsSideBar("SyncOptions")
{
    auto& settings = ApplicationSettings::Instance();
    auto& choices = SyncOptionsSettings::Instance();

    std::vector<int> months;
    QStringList monthTexts;
    for (const auto& interval : choices.HistoryIntervals()) {
        months.push_back(interval.Months);
        monthTexts << interval.FormattedValue();
    }
    AddRow(SettingRow::Choice(
               "cboHistory", Localizer::GetString("lblHistory\\Text"), monthTexts,
               [&settings, months] {
                   const auto found = std::ranges::find(months, settings.MaxHistoryDataInMonths());
                   return found == months.end() ? -1 : int(found - months.begin());
               },
               // Setting the history stores it.
               [](int) {}))
        .ThenAwait(
            [&application, months](int index) -> QCoro::Task<> {
                const int chosen = months.at(index);
                auto moved = OnWorker(nullptr, [&application, chosen] { application.SetHistory(chosen); });
                co_await moved;
                QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface,
                                             AnalyticsEventAction::ChangeHistoryInterval, QString::number(chosen));
            },
            false);

    const IntervalRow rows[] = {
        {"cboBackgroundSynchronisationInterval", "lblBackgroundSynchronisationInterval\\Text",
         settings.BackgroundSyncIntervalInMinutes, AnalyticsEventAction::ChangeBackgroundSyncInterval},
        {"cboICloudBackgroundSynchronisationInterval", "lblICloudBackgroundSynchronisationInterval\\Text",
         settings.ICloudBackgroundSyncIntervalInMinutes, AnalyticsEventAction::ChangeICloudBackgroundSyncInterval},
        {"cboCaldavBackgroundSynchronisationInterval", "lblCaldavBackgroundSynchronisationInterval\\Text",
         settings.CaldavBackgroundSyncIntervalInMinutes, AnalyticsEventAction::ChangeCaldavBackgroundSyncInterval},
        {"cboWebcalBackgroundSynchronisationInterval", "lblWebcalBackgroundSynchronisationInterval\\Text",
         settings.WebcalBackgroundSyncIntervalInMinutes, AnalyticsEventAction::ChangeWebcalBackgroundSyncInterval},
    };
    for (const IntervalRow& row : rows) {
        const bool general = &row.Stored == &settings.BackgroundSyncIntervalInMinutes;
        const auto& intervals =
            general ? choices.BackgroundSynchronisationIntervals() : choices.OtherBackgroundSynchronisationIntervals();
        std::vector<Interval> values;
        QStringList texts;
        for (const auto& interval : intervals) {
            values.push_back(interval.Minutes);
            texts << interval.FormattedValue();
        }
        const auto& stored = row.Stored;
        const AnalyticsEventAction action = row.Action;
        AddRow(SettingRow::Choice(row.Name, Localizer::GetString(row.LabelKey), stored, values, texts))
            .ThenAwait(
                [&application, &stored, general, action,
                 refused = dialogs.ShowBackgroundSyncPermission](int) -> QCoro::Task<> {
                    const Interval minutes = stored();
                    if (minutes && application.AskLockscreenAccess() == false && refused)
                        refused();
                    if (general && minutes == 0)
                        application.StartSync(SyncParam(SyncReason::UserAction));
                    auto registered = OnWorker(nullptr, [&application] { application.RegisterSyncTask(); });
                    co_await registered;
                    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, action, Label(minutes));
                },
                false);
    }
}

} // namespace Brevant
