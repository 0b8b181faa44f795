#include "ui/settings/sidebars/options/RemindersSettingsSideBar.h"

#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "viewmodels/settings/RemindersSettings.h"

namespace Brevant {
namespace {

using Reminders = ApplicationSettings::ReminderSettings;

/// A row for one of the three reminders, which are stored together.
std::unique_ptr<SettingRow> ReminderRow(const QString& name, const QString& labelKey,
                                        const std::vector<AppointmentViewReminder>& choices,
                                        std::optional<int> Reminders::*reminder)
{
    QStringList texts;
    for (const auto& choice : choices)
        texts << choice.FormattedValue();
    return SettingRow::Choice(
        name, Localizer::GetString(labelKey), texts,
        [&choices, reminder] {
            const auto stored = ApplicationSettings::Instance().Reminders().*reminder;
            const auto found = std::ranges::find(choices, stored, &AppointmentViewReminder::Minutes);
            return found == choices.end() ? -1 : int(found - choices.begin());
        },
        [&choices, reminder](int index) {
            auto& settings = ApplicationSettings::Instance();
            Reminders reminders = settings.Reminders();
            reminders.*reminder = choices.at(index).Minutes;
            settings.SetReminders(reminders);
        });
}

} // namespace

RemindersSettingsSideBar::RemindersSettingsSideBar(BrevantApplication& application) : SettingsSideBar("Reminders")
{
    auto& choices = RemindersSettings::Instance();
    const auto reschedule = [&application](int) -> QCoro::Task<> {
        auto rescheduled = OnWorker(nullptr, [&application] { application.UpdateScheduling(); });
        co_await rescheduled;
    };
    // A birthday keeps the reminder that it was stored with.
    const auto rewriteBirthdays = [&application](int) -> QCoro::Task<> {
        auto rewritten = OnWorker(nullptr, [&application] {
            application.GetModel().RewriteBirthdays();
            application.UpdateScheduling();
        });
        co_await rewritten;
    };
    AddRow(ReminderRow("cboBirthdayReminders", "lblBirthdayReminders\\Text", choices.BirthdayReminders(),
                       &Reminders::BirthdayReminderInMinutes))
        .ThenAwait(rewriteBirthdays, false);
    AddRow(ReminderRow("cboDefaultReminderTime", "lblDefaultReminderTime\\Text", choices.DefaultReminderTimes(),
                       &Reminders::DefaultAppointmentReminderInMinutes))
        .ThenAwait(reschedule, false);
    AddRow(ReminderRow("cboDefaultReminderWholeDay", "lblDefaultReminderWholeDay\\Text",
                       choices.DefaultReminderWholeDays(), &Reminders::DefaultWholeDayAppointmentReminderInMinutes))
        .ThenAwait(reschedule, false);
}

} // namespace Brevant
