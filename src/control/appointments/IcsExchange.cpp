#include "control/appointments/IcsExchange.h"

#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeZoneHelper.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/icalendar/Serializer.h"
#include "formats/icalendar/ZoneDefinitions.h"

namespace Brevant {

NewAppointment GetNewAppointment(const ICal::VEvent& event)
{
    NewAppointment appointment;
    appointment.StartDateTime = event.GetStartDateTime();
    appointment.EndDateTime = event.GetEndDateTime();
    appointment.IsAllDay = IsWholeDay(appointment.StartDateTime) && IsWholeDay(appointment.EndDateTime);
    appointment.Subject = event.Summary;
    appointment.Location = event.Location;
    appointment.Description = event.Description;
    return appointment;
}

QByteArray GetIcsData(const QString& uid, const IAppointmentFields& fields)
{
    const std::optional<QString> zone = TimeZoneHelper::GetCurrentOlsonId();
    ICal::Event event;
    event.UID = uid;
    event.Start = ICal::NewCalendarDateTime(fields.StartDateTime, fields.IsAllDay, zone);
    event.End = ICal::NewCalendarDateTime(fields.EndDateTime, fields.IsAllDay, zone);
    event.Summary = fields.Subject;
    event.Location = fields.Location;
    event.Description = fields.Description;
    event.CategoryID = fields.AppointmentCategoryID;
    event.Stamp();

    // A series that no rule expresses is shared as its first appointment.
    if (const auto& recurrence = fields.RecurrenceInfo;
        recurrence && recurrence->Pattern &&
        (recurrence->RecurrenceSupported || recurrence->Pattern->PatternType == RecurrencePatternType::Rule))
        event.Recurrences << InternetCalendarRecurrenceHelper::GetRecurrenceRule(*recurrence->Pattern, fields.IsAllDay);
    if (fields.ReminderMinutesBeforeStart)
        event.Alarms.push_back(ICal::Alarm::NewReminder(*fields.ReminderMinutesBeforeStart));

    ICal::Calendar calendar{.Events = {std::move(event)}};
    ICal::DefineZones(calendar, true);
    return ICal::Serializer::Serialize(calendar).toUtf8();
}

} // namespace Brevant
