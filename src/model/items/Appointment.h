#pragma once

#include "model/items/AppointmentSupportedType.h"
#include "model/items/Calendar.h"
#include "model/items/CalendarItem.h"
#include "model/items/MeetingPerson.h"
#include "model/items/SyncOperation.h"
#include "model/recurrence/RecurrenceInfo.h"

#include <optional>
#include <vector>

namespace Brevant {

enum class RecurrenceType { None = 0, Series = 1, Occurence = 2 };
QUILLON_ENUM_NAMES(RecurrenceType, None, Series, Occurence)

/// The values of an appointment: what the editor changes and what a provider maps its items to and from.
struct IAppointmentFields : ICalendarItemFields
{
    QString Description;
    bool IsMeeting = false;
    QString MeetingUrl;
    bool IsUserOrganizer = false;
    std::optional<MeetingPerson> Organizer;
    std::vector<MeetingPerson> Invitees;
    QString Url;
    Brevant::RecurrenceType RecurrenceType = Brevant::RecurrenceType::None;
    /// The rule of a series; an occurrence has none.
    std::optional<Brevant::RecurrenceInfo> RecurrenceInfo;
    /// The series that an occurrence belongs to.
    std::optional<UniqueModelID> RecurrenceSeriesId;
    /// The appointment's own colour, which wins over its calendar's.
    std::optional<int> AppointmentCategoryID;

    bool operator==(const IAppointmentFields&) const = default;
};

/// An appointment, a series or one occurrence, as it was when it was read, with the user's unsent edits applied.
struct IAppointment : IAppointmentFields
{
    Brevant::UniqueModelID UniqueModelID;
    QUuid AccountID;
    ICalendar Calendar;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;
    AppointmentSyncStatus SyncStatus = AppointmentSyncStatus::None;
    QString SyncStatusMessage;
    /// What the user may do with it.
    AppointmentSupportedType Enabled = AppointmentSupportedType::None;
    QString ReadOnlyReason;
    /// The end of the last occurrence; none for an endless series and for a single appointment.
    std::optional<DateTime> RecurrenceEndDate;

    bool IsRecurrence() const { return RecurrenceType != Brevant::RecurrenceType::None; }
    int CategoryID() const { return AppointmentCategoryID.value_or(Calendar.CategoryID); }

    /// The entry that stands for it in the views.
    ICalendarItem ToCalendarItem() const { return {*this, CalendarItemType::Appointment, UniqueModelID, CategoryID()}; }

    bool operator==(const IAppointment&) const = default;
};

} // namespace Brevant
