#include "model/sync/UpdateRange.h"

#include "common/time/DateTimeExtensions.h"
#include "model/items/Appointment.h"
#include "model/items/Contact.h"

#include <algorithm>

namespace Brevant {

UpdateRange UpdateRange::All()
{
    UpdateRange all;
    all.Widen(DateTime::MinValue(), DateTime::MaxValue());
    return all;
}

void UpdateRange::Merge(const UpdateRange& other)
{
    Widen(other.minUpdateDateTime_, other.maxUpdateDateTime_);
    updatedMonths_ |= other.updatedMonths_;
}

void UpdateRange::AddAppointment(const IAppointmentFields& appointment)
{
    const DateTime start = appointment.StartDateTime;
    if (appointment.RecurrenceType == RecurrenceType::Series)
        Widen(start, DateTime::MaxValue());
    else // Like the index, count an appointment without length as a millisecond: at midnight it would touch no day.
        Widen(start, std::max(appointment.EndDateTime, start.AddMilliseconds(1)));
}

void UpdateRange::AddContactBirthday(const IContact& contact)
{
    if (contact.HasBirthDate && contact.BirthDateMonth >= 1 && contact.BirthDateMonth <= 12)
        updatedMonths_.set(contact.BirthDateMonth - 1);
}

bool UpdateRange::IsUpdated(DateTime startDateTime, DateTime endDateTime) const
{
    if (minUpdateDateTime_ < endDateTime && maxUpdateDateTime_ > startDateTime)
        return true;

    const DateTime firstMonth = GetFirstDayOfMonth(startDateTime);
    for (int offset = 0; offset < 12; ++offset) {
        const DateTime month = firstMonth.AddMonths(offset);
        if (offset > 0 && month > endDateTime)
            break;
        if (updatedMonths_[month.Month() - 1])
            return true;
    }
    return false;
}

bool UpdateRange::IsNone() const
{
    return minUpdateDateTime_ == DateTime::MaxValue() && maxUpdateDateTime_ == DateTime::MinValue();
}

void UpdateRange::Widen(DateTime start, DateTime end)
{
    minUpdateDateTime_ = std::min(minUpdateDateTime_, start);
    maxUpdateDateTime_ = std::max(maxUpdateDateTime_, end);
}

} // namespace Brevant
