#pragma once

#include "accounts/calendar/CachedAppointment.h"

namespace Brevant {

/// What an appointment's row keeps as XML. The values mapped from the provider item are not part of it: they are
/// mapped again after loading.
struct AppointmentDbData
{
    Brevant::ProviderItem ProviderItem;
    std::optional<CachedAppointmentFields> AddedOrUpdatedFieldValues;
    std::vector<CachedAppointmentOccurrenceFields> ToBeModifiedOrDeletedOccurences;
    std::vector<Brevant::ProviderItem> ModifiedOrDeletedOccurences;
    std::vector<Brevant::ProviderItem> Occurences;

    static AppointmentDbData Of(const CachedAppointment& appointment);
    void MoveTo(CachedAppointment& appointment) &&;

    QString ToXml(const char* rootName) const;
    static AppointmentDbData FromXml(const ProviderItemType* itemType, const QString& xml);
};

/// The stored form of an appointment's values, for the field list of a record that derives from them.
void DescribeAppointmentFields(auto& field)
{
    using Fields = CachedAppointmentFields;
    field("Subject", &Fields::Subject).OmitEmpty();
    field("Location", &Fields::Location).OmitEmpty();
    field("StartDateTime", &Fields::StartDateTime);
    field("EndDateTime", &Fields::EndDateTime);
    field("IsAllDay", &Fields::IsAllDay);
    field("Description", &Fields::Description).OmitEmpty();
    field("ReminderMinutesBeforeStart", &Fields::ReminderMinutesBeforeStart).KeepNull();
    field("IsMeeting", &Fields::IsMeeting);
    field("MeetingUrl", &Fields::MeetingUrl).OmitEmpty();
    field("IsUserOrganizer", &Fields::IsUserOrganizer);
    field("Organizer", &Fields::Organizer);
    field("Invitees", &Fields::Invitees).Items("MeetingPerson").OmitEmpty();
    field("Url", &Fields::Url).OmitEmpty();
    field("RecurrenceType", &Fields::RecurrenceType);
    field("RecurrenceInfo", &Fields::RecurrenceInfo);
    field("RecurrenceSeriesId", &Fields::RecurrenceSeriesId);
    field("AppointmentCategoryID", &Fields::AppointmentCategoryID).KeepNull();
    field("RsvpStatus", &Fields::RsvpStatus);
}

} // namespace Brevant
