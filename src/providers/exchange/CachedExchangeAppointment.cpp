#include "providers/exchange/CachedExchangeAppointment.h"

#include "common/errors/ExceptionCreator.h"
#include "common/logging/Logger.h"
#include "common/time/DateTimeExtensions.h"
#include "providers/exchange/ExchangeRecurrenceHelper.h"

namespace Brevant {

QString ProviderItemTraits<Ews::CalendarItemType>::GetLastUpdated(const Ews::CalendarItemType& item)
{
    return item.LastModifiedTime && *item.LastModifiedTime != DateTime::MinValue()
               ? ToRfc3339String(*item.LastModifiedTime)
               : QString();
}

namespace Exchange {

using namespace Ews;
using Ews::CalendarItemType;

namespace {

DateTime Local(const std::optional<DateTime>& time)
{
    return time ? time->ToLocalTime() : DateTime();
}

RsvpType MyRsvp(const CalendarItemType& item)
{
    if (!item.IsMeeting.value_or(false) || !item.MyResponseType)
        return RsvpType::None;
    const QString& response = *item.MyResponseType;
    if (response == "Unknown" || response == "Organizer" || response == "Accept")
        return RsvpType::Accept;
    if (response == "Tentative")
        return RsvpType::Tentative;
    if (response == "Decline")
        return RsvpType::Decline;
    if (response == "NoResponseReceived")
        return RsvpType::NotReplied;
    return RsvpType::None;
}

Brevant::RecurrenceType RecurrenceTypeOf(const CalendarItemType& item)
{
    const QString kind = item.CalendarItemType1.value_or("Single");
    if (kind == "Single")
        return Brevant::RecurrenceType::None;
    if (kind == "Occurrence" || kind == "Exception")
        return Brevant::RecurrenceType::Occurence;
    if (kind == "RecurringMaster")
        return Brevant::RecurrenceType::Series;
    throw NotImplementedException("MapToAppointmentFieldValues: unknown calendar item type " + kind);
}

void Blank(std::optional<SingleRecipientType>& organizer)
{
    if (organizer && organizer->Mailbox)
        organizer->Mailbox = EmailAddressType{};
}

void Blank(std::optional<std::vector<AttendeeType>>& attendees)
{
    if (attendees) {
        for (AttendeeType& attendee : *attendees) {
            if (attendee.Mailbox)
                attendee.Mailbox = EmailAddressType{};
            attendee.Rest = {};
        }
    }
}

void BlankPeople(CalendarItemType& item)
{
    Blank(item.Organizer);
    Blank(item.RequiredAttendees);
    Blank(item.OptionalAttendees);
    if (item.MeetingWorkspaceUrl)
        item.MeetingWorkspaceUrl = QString();
    if (item.NetShowUrl)
        item.NetShowUrl = QString();
    // Attachments, the lists of recipients and the like.
    item.Rest = {};
}

} // namespace

DateTime ToWire(DateTime local)
{
    return local.Kind() == DateTimeKind::Utc ? local : local.WithKind(DateTimeKind::Local).ToUniversalTime();
}

RsvpType CachedExchangeAppointment::GetRsvpType(const QString& responseType)
{
    if (responseType == "Organizer" || responseType == "Accept")
        return RsvpType::Accept;
    if (responseType == "Tentative")
        return RsvpType::Tentative;
    if (responseType == "Decline")
        return RsvpType::Decline;
    if (responseType == "NoResponseReceived")
        return RsvpType::NotReplied;
    return RsvpType::None;
}

std::vector<MeetingPerson> CachedExchangeAppointment::GetMeetingPersons(const std::vector<AttendeeType>& attendees)
{
    std::vector<MeetingPerson> persons;
    for (const AttendeeType& attendee : attendees) {
        if (attendee.Mailbox) {
            persons.push_back({attendee.Mailbox->Name, attendee.Mailbox->EmailAddress,
                               GetRsvpType(attendee.ResponseType.value_or(QString()))});
        }
    }
    return persons;
}

std::vector<AttendeeType> CachedExchangeAppointment::CreateAttendees(const std::vector<MeetingPerson>& invitees)
{
    std::vector<AttendeeType> attendees;
    for (const MeetingPerson& invitee : invitees)
        attendees.push_back({EmailAddressType{invitee.DisplayName, invitee.EmailAddress, {}, "Mailbox"}, {}, {}});
    return attendees;
}

CachedAppointmentFields
CachedExchangeAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& providerItem) const
{
    const auto& item = providerItem.As<CalendarItemType>();
    CachedAppointmentFields fields;
    fields.Subject = item.Subject.value_or(QString());
    fields.Location = item.Location.value_or(QString());
    fields.StartDateTime = Local(item.Start);
    fields.EndDateTime = Local(item.End);
    // An all-day item of another zone does not fill whole days here.
    fields.IsAllDay = item.IsAllDayEvent.value_or(false) && fields.StartDateTime.TimeOfDay() == TimeSpan();
    if (item.Body)
        fields.Description = item.Body->Value;
    if (item.ReminderIsSet.value_or(false)) {
        bool ok = false;
        const int minutes = item.ReminderMinutesBeforeStart.value_or(QString()).trimmed().toInt(&ok);
        if (ok)
            fields.ReminderMinutesBeforeStart = minutes;
        else
            Logger::LogWarning("Unexpected error in Int32.TryParse");
    }
    fields.RsvpStatus = MyRsvp(item);
    fields.IsUserOrganizer = item.MyResponseType == "Organizer" || item.MyResponseType == "Unknown";
    fields.MeetingUrl = item.MeetingWorkspaceUrl.value_or(QString());
    if (fields.MeetingUrl.isEmpty())
        fields.MeetingUrl = item.NetShowUrl.value_or(QString());

    if (item.IsMeeting.value_or(false)) {
        fields.IsMeeting = true;
        if (item.Organizer && item.Organizer->Mailbox) {
            const EmailAddressType& mailbox = *item.Organizer->Mailbox;
            fields.Organizer = MeetingPerson{mailbox.Name, mailbox.EmailAddress, RsvpType::Accept};
        }
        for (const auto* attendees : {&item.RequiredAttendees, &item.OptionalAttendees}) {
            if (*attendees)
                std::ranges::move(GetMeetingPersons(**attendees), std::back_inserter(fields.Invitees));
        }
    }

    fields.RecurrenceType = RecurrenceTypeOf(item);
    if (fields.RecurrenceType == Brevant::RecurrenceType::Series) {
        const auto pattern =
            item.Recurrence ? ExchangeRecurrenceHelper::GetRecurrencePattern(*item.Recurrence, fields.StartDateTime)
                            : std::nullopt;
        fields.RecurrenceInfo = RecurrenceInfo(pattern.value_or(RecurrencePatternError()));
    }
    return fields;
}

std::vector<ModifiedAppointmentOccurence> CachedExchangeAppointment::GetModifiedOccurrences() const
{
    std::vector<ModifiedAppointmentOccurence> modified;
    if (!ProviderItem() || !Item().ModifiedOccurrences)
        return modified;
    for (const OccurrenceInfoType& record : *Item().ModifiedOccurrences) {
        CachedAppointmentFields fields;
        if (const CalendarItemType* own = record.Item()) {
            fields = MapToAppointmentFieldValues(*own);
        } else {
            fields = ProviderFieldValues();
            fields.RecurrenceInfo.reset();
        }
        fields.RecurrenceType = Brevant::RecurrenceType::Occurence;
        fields.StartDateTime = record.Start.ToLocalTime();
        fields.EndDateTime = record.End.ToLocalTime();
        modified.push_back({record.OriginalStart.ToLocalTime(), std::move(fields)});
    }
    return modified;
}

std::vector<DateTime> CachedExchangeAppointment::GetDeletedOccurrences() const
{
    std::vector<DateTime> starts;
    if (ProviderItem() && Item().DeletedOccurrences) {
        for (const DeletedOccurrenceInfoType& record : *Item().DeletedOccurrences)
            starts.push_back(record.Start.ToLocalTime());
    }
    return starts;
}

std::optional<OccurrenceItemIdType> CachedExchangeAppointment::GetOccurrenceItemId(DateTime originalStart) const
{
    if (!ProviderItem() || !Item().ItemId)
        return std::nullopt;
    // The server counts every occurrence of the pattern, cancelled ones too.
    int index = 0;
    bool isOccurrence = false;
    for (const AppointmentOccurence& occurrence :
         ExpandAllOccurrences(DateTime::MinValue(), originalStart.AddDays(1))) {
        if (occurrence.OriginalStartDateTime > originalStart)
            break;
        ++index;
        isOccurrence = occurrence.OriginalStartDateTime == originalStart;
    }
    if (!isOccurrence)
        return std::nullopt;
    return OccurrenceItemIdType{Item().ItemId->Id, Item().ItemId->ChangeKey, index};
}

const CalendarItemType& CachedExchangeAppointment::OccurrenceItem(DateTime originalStart) const
{
    for (const OccurrenceInfoType& record : Item().ModifiedOccurrences.value_or(std::vector<OccurrenceInfoType>{})) {
        if (record.OriginalStart.ToLocalTime() == originalStart && record.Item())
            return *record.Item();
    }
    return Item();
}

void CachedExchangeAppointment::UpdateDeletedOccurrences(const DeletedOccurrenceInfoType& record)
{
    CalendarItemType item = Item();
    auto& records =
        item.DeletedOccurrences.emplace(item.DeletedOccurrences.value_or(std::vector<DeletedOccurrenceInfoType>{}));
    const auto same = std::ranges::find(records, record.Start, &DeletedOccurrenceInfoType::Start);
    if (same != records.end())
        *same = record;
    else
        records.push_back(record);
    SetProviderItem(std::move(item));
}

void CachedExchangeAppointment::UpdateModifiedOccurrences(const OccurrenceInfoType& record)
{
    CalendarItemType item = Item();
    auto& records =
        item.ModifiedOccurrences.emplace(item.ModifiedOccurrences.value_or(std::vector<OccurrenceInfoType>{}));
    const auto same = std::ranges::find(records, record.ItemId.Id, [](const auto& kept) { return kept.ItemId.Id; });
    if (same != records.end())
        *same = record;
    else
        records.push_back(record);
    SetProviderItem(std::move(item));
}

CalendarItemType CachedExchangeAppointment::CreateNewProviderItem(const CachedAppointmentFields& fields)
{
    CalendarItemType item;
    item.Start = ToWire(fields.StartDateTime);
    item.End = ToWire(fields.EndDateTime);
    item.IsAllDayEvent = fields.IsAllDay;
    item.Subject = fields.Subject;
    item.Location = fields.Location;
    item.ReminderIsSet = fields.ReminderMinutesBeforeStart.has_value();
    if (fields.ReminderMinutesBeforeStart)
        item.ReminderMinutesBeforeStart = QString::number(*fields.ReminderMinutesBeforeStart);
    item.Body = BodyType{"Text", fields.Description};
    if (fields.RecurrenceInfo && fields.RecurrenceInfo->Pattern)
        item.Recurrence =
            ExchangeRecurrenceHelper::GetExchangePattern(*fields.RecurrenceInfo->Pattern, fields.StartDateTime);
    if (!fields.Invitees.empty())
        item.RequiredAttendees = CreateAttendees(fields.Invitees);
    return item;
}

void CachedExchangeAppointment::AnonimizeRecurrenceDebugData(CalendarItemType& item, bool isOccurrence)
{
    item.Subject = isOccurrence ? "Modfied subject" : "Subject Recurrence Error";
    item.Location = isOccurrence ? "Modfied location" : "Location Recurrence Error";
    if (item.Body)
        item.Body->Value = isOccurrence ? "Modified body" : "Body Recurrence Error";
    BlankPeople(item);
    if (item.ModifiedOccurrences) {
        for (OccurrenceInfoType& record : *item.ModifiedOccurrences) {
            for (CalendarItemType& own : record.CalendarItem)
                AnonimizeRecurrenceDebugData(own, true);
        }
    }
}

Brevant::ProviderItem CachedExchangeAppointment::Anonymise(const Brevant::ProviderItem& item, bool isOccurrence) const
{
    CalendarItemType copy = item.As<CalendarItemType>();
    AnonimizeRecurrenceDebugData(copy, isOccurrence);
    return copy;
}

} // namespace Exchange
} // namespace Brevant
