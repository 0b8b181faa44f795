#include "control/scheduling/ToastNotificationScheduler.h"

#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "common/time/Culture.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeConfiguration.h"
#include "control/scheduling/XmlText.h"
#include "platform/notifications/NotificationContent.h"
#include "platform/notifications/NotificationStore.h"

#include <QSet>

namespace Brevant::ToastNotificationScheduler {
namespace {

using XmlText::Element;

QString GetFormattedDay(DateTime day, DateTime reminderDateTime)
{
    const int daysAhead = (day.Date() - reminderDateTime.Date()).Days();
    if (daysAhead == 0)
        return Localizer::GetString("Today");
    if (daysAhead == 1)
        return Localizer::GetString("Tomorrow");
    return daysAhead <= 6 ? GetDayName(day.DayOfWeek()) : Culture::Format(day, "m");
}

QString LaunchArgumentOf(const UpcomingAppointment& appointment)
{
    return "toast:" + appointment.UniqueModelID.ToString();
}

/// The items of the toasts that are due and have not been shown yet.
QSet<QString> Waiting(const std::vector<ScheduledNotification>& stored, const QDateTime& now)
{
    QSet<QString> waiting;
    for (const ScheduledNotification& toast : stored) {
        if (toast.DeliveryTime <= now)
            waiting.insert(ToastContent::FromXml(toast.Document).LaunchArgument);
    }
    return waiting;
}

QString TextUnlessBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? QString() : Element("text", {}, XmlText::Escape(text));
}

} // namespace

void CreateSchedule(const std::vector<UpcomingAppointment>& notificationAppointments)
{
    NotificationStore store(NotificationKind::Toast);
    const QDateTime now = Clock::UtcNow().ToQDateTime();

    // What is due stays until the agent has shown it: after the machine's sleep this may run before the agent does. It
    // stays while its item is listed and not over, with the moment and texts that the item has now: one moved while
    // the machine slept may be due again already.
    const QSet<QString> waiting = Waiting(store.Read(), now);
    std::vector<ScheduledNotification> toasts;
    for (const UpcomingAppointment& appointment : notificationAppointments) {
        if (!appointment.ReminderTime)
            continue;
        const QDateTime due = appointment.ReminderTime->ToQDateTime();
        // Back from a holiday, nobody wants the reminders of all that they have missed.
        const QDateTime stale = std::max(appointment.EndDateTime, *appointment.ReminderTime).AddDays(1).ToQDateTime();
        const bool isOver = appointment.EndDateTime.ToQDateTime() <= now;
        if (due > now || (!isOver && waiting.contains(LaunchArgumentOf(appointment))))
            toasts.push_back({CreateXmlForReminder(appointment), due, stale});
    }
    store.Write(toasts);
}

QString CreateXmlForReminder(const UpcomingAppointment& appointment)
{
    const QString content =
        Element("image",
                {{"placement", "appLogoOverride"}, {"src", "ms-appx:///Assets/Logos/Quillon/Reminder48x48.png"}}) +
        TextUnlessBlank(appointment.Subject) + Element("text", {}, XmlText::Escape(FormatDateTimeLine(appointment))) +
        TextUnlessBlank(appointment.IsBirthday ? Localizer::GetString("Birthday") : appointment.Location);
    const QString dismiss =
        Element("action", {{"activationType", "system"}, {"arguments", "dismiss"}, {"content", ""}});

    return Element("toast", {{"launch", LaunchArgumentOf(appointment)}, {"scenario", "reminder"}},
                   Element("visual", {}, Element("binding", {{"template", "ToastGeneric"}}, content)) +
                       Element("actions", {}, dismiss) +
                       Element("audio", {{"src", "ms-winsoundevent:Notification.Reminder"}}));
}

QString FormatDateTimeLine(const UpcomingAppointment& appointment)
{
    if (!appointment.ReminderTime)
        return {};
    const DateTime start = appointment.StartDateTime;
    const DateTime end = appointment.EndDateTime;
    const auto day = [&](DateTime time) { return GetFormattedDay(time, *appointment.ReminderTime); };

    if (appointment.IsBirthday || (appointment.IsAllDay && end.Date() <= start.Date().AddDays(1)))
        return day(start);
    if (appointment.IsAllDay)
        return day(start) + " - " + day(end.AddDays(-1));

    const auto time = [&](DateTime value, DateTime knownDay) {
        return (value.Date() == knownDay.Date() ? QString() : day(value) + ' ') +
               TimeConfiguration::ToTimeFormatH(value);
    };
    return time(start, *appointment.ReminderTime) + " - " + time(end, start);
}

} // namespace Brevant::ToastNotificationScheduler
