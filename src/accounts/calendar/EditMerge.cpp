#include "accounts/calendar/EditMerge.h"

#include <algorithm>

namespace Brevant {

CachedAppointmentFields MergeEdit(const CachedAppointmentFields& madeOn, const CachedAppointmentFields& edited,
                                  const CachedAppointmentFields& onto)
{
    using Fields = CachedAppointmentFields;
    Fields merged = onto;
    const auto take = [&](auto field) {
        if (edited.*field != madeOn.*field)
            merged.*field = edited.*field;
    };
    take(&Fields::Subject);
    take(&Fields::Location);
    take(&Fields::Description);
    take(&Fields::ReminderMinutesBeforeStart);
    take(&Fields::RsvpStatus);
    take(&Fields::AppointmentCategoryID);
    // The times go together, so that the end never comes before the start.
    if (edited.StartDateTime != madeOn.StartDateTime || edited.EndDateTime != madeOn.EndDateTime ||
        edited.IsAllDay != madeOn.IsAllDay) {
        merged.StartDateTime = edited.StartDateTime;
        merged.EndDateTime = edited.EndDateTime;
        merged.IsAllDay = edited.IsAllDay;
    }
    if (edited.RecurrenceType != madeOn.RecurrenceType || edited.RecurrenceInfo != madeOn.RecurrenceInfo) {
        merged.RecurrenceType = edited.RecurrenceType;
        merged.RecurrenceInfo = edited.RecurrenceInfo;
    }
    // Those whom the user invited or removed, and no others.
    const auto lists = [](const std::vector<MeetingPerson>& people, const MeetingPerson& person) {
        return std::ranges::count(people, person.EmailAddress, &MeetingPerson::EmailAddress) > 0;
    };
    std::erase_if(merged.Invitees, [&](const MeetingPerson& invitee) {
        return lists(madeOn.Invitees, invitee) && !lists(edited.Invitees, invitee);
    });
    for (const MeetingPerson& invitee : edited.Invitees) {
        if (!lists(madeOn.Invitees, invitee) && !lists(merged.Invitees, invitee))
            merged.Invitees.push_back(invitee);
    }
    return merged;
}

} // namespace Brevant
