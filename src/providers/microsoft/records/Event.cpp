#include "providers/microsoft/records/Event.h"

#include "common/errors/Exception.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeZoneHelper.h"

namespace Brevant::Microsoft {
namespace {

const DateTimeTimeZone& Required(const std::optional<DateTimeTimeZone>& time)
{
    if (!time)
        throw FormatException("The service sent an event without a start or an end.");
    return *time;
}

} // namespace

DateTimeTimeZone DateTimeTimeZone::Create(bool isAllDay, Brevant::DateTime local)
{
    return {(isAllDay ? local.Date() : local).WithKind(DateTimeKind::Unspecified),
            TimeZoneHelper::GetCurrenWindowsTimezoneId()};
}

DateTime DateTimeTimeZone::GetLocalDateTime(bool isAllDay) const
{
    if (DateTime.Kind() != DateTimeKind::Unspecified)
        return DateTime.ToLocalTime();
    const bool isUtc = TimeZone.isEmpty() || TimeZone == "UTC";
    return isUtc && !isAllDay ? SetKind(DateTime, DateTimeKind::Utc).ToLocalTime() : AsLocalTime(DateTime);
}

DateTime Event::GetStartDateTime(bool isAllDay) const
{
    return Required(Start).GetLocalDateTime(isAllDay);
}

DateTime Event::GetEndDateTime(bool isAllDay) const
{
    return Required(End).GetLocalDateTime(isAllDay);
}

DateTime Event::GetOriginalStartDateTime() const
{
    return OriginalStart ? OriginalStart->ToLocalTime() : GetStartDateTime(false);
}

void DateTimeTimeZone::Describe(FieldList<DateTimeTimeZone>& field)
{
    field("DateTime", &DateTimeTimeZone::DateTime).With(LocalDateTimeConverter());
    field("TimeZone", &DateTimeTimeZone::TimeZone).OmitEmpty();
}

void Location::Describe(FieldList<Location>& field)
{
    field("DisplayName", &Location::DisplayName);
}

void ResponseStatus::Describe(FieldList<ResponseStatus>& field)
{
    field("Response", &ResponseStatus::Response).OmitEmpty();
}

void Recipient::Describe(FieldList<Recipient>& field)
{
    field("EmailAddress", &Recipient::EmailAddress);
}

void Attendee::Describe(FieldList<Attendee>& field)
{
    field("EmailAddress", &Attendee::EmailAddress);
    field("Status", &Attendee::Status);
    field("Type", &Attendee::Type).OmitEmpty();
}

void OnlineMeetingInfo::Describe(FieldList<OnlineMeetingInfo>& field)
{
    field("JoinUrl", &OnlineMeetingInfo::JoinUrl).OmitEmpty();
    field("ConferenceId", &OnlineMeetingInfo::ConferenceId).OmitEmpty();
    field("TollNumber", &OnlineMeetingInfo::TollNumber).OmitEmpty();
}

void MSRecurrencePattern::Describe(FieldList<MSRecurrencePattern>& field)
{
    field("Type", &MSRecurrencePattern::Type);
    field("DayOfMonth", &MSRecurrencePattern::DayOfMonth);
    field("DaysOfWeek", &MSRecurrencePattern::DaysOfWeek).OmitEmpty();
    field("FirstDayOfWeek", &MSRecurrencePattern::FirstDayOfWeek).OmitEmpty();
    field("Index", &MSRecurrencePattern::Index).OmitEmpty();
    field("Interval", &MSRecurrencePattern::Interval);
    field("Month", &MSRecurrencePattern::Month);
}

void MSRecurrenceRange::Describe(FieldList<MSRecurrenceRange>& field)
{
    field("Type", &MSRecurrenceRange::Type);
    field("NumberOfOccurrences", &MSRecurrenceRange::NumberOfOccurrences);
    field("RecurrenceTimeZone", &MSRecurrenceRange::RecurrenceTimeZone).OmitEmpty();
    field("EndDate", &MSRecurrenceRange::EndDate).With(LocalDateConverter());
    field("StartDate", &MSRecurrenceRange::StartDate).With(LocalDateConverter());
}

void MSPatternedRecurrence::Describe(FieldList<MSPatternedRecurrence>& field)
{
    field("Pattern", &MSPatternedRecurrence::Pattern);
    field("Range", &MSPatternedRecurrence::Range);
}

void Event::Describe(FieldList<Event>& field)
{
    Item::Describe(field);
    field("ChangeKey", &Event::ChangeKey).OmitEmpty();
    field("Categories", &Event::Categories);
    field("CreatedDateTime", &Event::CreatedDateTime);
    field("LastModifiedDateTime", &Event::LastModifiedDateTime);
    field("Subject", &Event::Subject);
    field("BodyPreview", &Event::BodyPreview).OmitEmpty();
    field("Body", &Event::Body);
    field("Importance", &Event::Importance).OmitEmpty();
    field("Start", &Event::Start);
    field("End", &Event::End);
    field("ReminderMinutesBeforeStart", &Event::ReminderMinutesBeforeStart);
    field("IsReminderOn", &Event::IsReminderOn);
    field("Location", &Event::Location);
    field("ResponseStatus", &Event::ResponseStatus);
    field("ShowAs", &Event::ShowAs).OmitEmpty();
    field("IsAllDay", &Event::IsAllDay);
    field("IsCancelled", &Event::IsCancelled);
    field("IsOrganizer", &Event::IsOrganizer);
    field("ResponseRequested", &Event::ResponseRequested);
    field("Type", &Event::Type).OmitEmpty();
    field("SeriesMasterId", &Event::SeriesMasterId).OmitEmpty();
    field("Attendees", &Event::Attendees);
    field("Recurrence", &Event::Recurrence);
    field("OriginalEndTimeZone", &Event::OriginalEndTimeZone).OmitEmpty();
    field("OriginalStartTimeZone", &Event::OriginalStartTimeZone).OmitEmpty();
    field("OriginalStart", &Event::OriginalStart);
    field("Organizer", &Event::Organizer);
    field("iCalUId", &Event::iCalUId).OmitEmpty();
    field("WebLink", &Event::WebLink).OmitEmpty();
    field("OnlineMeeting", &Event::OnlineMeeting);
}

void PatchEvent::Describe(FieldList<PatchEvent>& field)
{
    field("Id", &PatchEvent::Id);
    field("Subject", &PatchEvent::Subject);
    field("Body", &PatchEvent::Body);
    field("Start", &PatchEvent::Start);
    field("End", &PatchEvent::End);
    field("ReminderMinutesBeforeStart", &PatchEvent::ReminderMinutesBeforeStart);
    field("IsReminderOn", &PatchEvent::IsReminderOn);
    field("Location", &PatchEvent::Location);
    field("IsAllDay", &PatchEvent::IsAllDay);
    field("Recurrence", &PatchEvent::Recurrence);
    field("Attendees", &PatchEvent::Attendees);
    field("Categories", &PatchEvent::Categories);
}

} // namespace Brevant::Microsoft
