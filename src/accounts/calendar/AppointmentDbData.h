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

} // namespace Brevant
