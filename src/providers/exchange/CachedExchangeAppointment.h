#pragma once

#include "accounts/calendar/CachedAppointment.h"
#include "providers/exchange/ews/EwsTypes.h"

namespace Brevant::Exchange {

/// An appointment whose provider item is the calendar item as the server last gave it. A series keeps its changed
/// and cancelled occurrences inside that item, each changed one with its own full item.
class CachedExchangeAppointment final : public CachedAppointment
{
public:
    const Ews::CalendarItemType& Item() const { return ProviderItem().As<Ews::CalendarItemType>(); }

    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const override;
    std::vector<DateTime> GetDeletedOccurrences() const override;

    /// The server's id of the occurrence that starts there in the unchanged series: the series and its position in
    /// it. None when the series has no occurrence there.
    std::optional<Ews::OccurrenceItemIdType> GetOccurrenceItemId(DateTime originalStart) const;
    /// The occurrence's own item when the server has one, otherwise the series'.
    const Ews::CalendarItemType& OccurrenceItem(DateTime originalStart) const;

    /// Record an occurrence change that was sent, replacing the record of the same occurrence.
    void UpdateDeletedOccurrences(const Ews::DeletedOccurrenceInfoType& record);
    void UpdateModifiedOccurrences(const Ews::OccurrenceInfoType& record);

    /// A new item with the values of an appointment that is yet to be sent.
    static Ews::CalendarItemType CreateNewProviderItem(const CachedAppointmentFields& fields);
    static std::vector<Ews::AttendeeType> CreateAttendees(const std::vector<MeetingPerson>& invitees);
    static std::vector<MeetingPerson> GetMeetingPersons(const std::vector<Ews::AttendeeType>& attendees);
    static RsvpType GetRsvpType(const QString& responseType);

    /// Blanks the texts and people of an item and of its changed occurrences.
    static void AnonimizeRecurrenceDebugData(Ews::CalendarItemType& item, bool isOccurrence);

protected:
    Brevant::ProviderItem Anonymise(const Brevant::ProviderItem& item, bool isOccurrence) const override;
};

/// The date-time as a mailbox expects it: in UTC.
DateTime ToWire(DateTime local);

} // namespace Brevant::Exchange
