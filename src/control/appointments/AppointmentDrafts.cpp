#include "control/appointments/AppointmentDrafts.h"

#include "common/settings/ApplicationSettings.h"

namespace Brevant {
namespace {

NewAppointment AsCopy(const IAppointment& appointment)
{
    NewAppointment copy;
    static_cast<IAppointmentFields&>(copy) = appointment;
    copy.AccountID = appointment.AccountID;
    copy.Calendar = appointment.Calendar;
    copy.Enabled = appointment.Enabled;

    copy.Url.clear();
    copy.RsvpStatus = RsvpType::None;
    copy.RecurrenceSeriesId.reset();
    if (copy.RecurrenceType == RecurrenceType::Occurence)
        copy.RecurrenceType = RecurrenceType::None;
    if (copy.Organizer)
        copy.Organizer->Response = RsvpType::None;
    for (MeetingPerson& invitee : copy.Invitees)
        invitee.Response = RsvpType::None;
    return copy;
}

void AnchorRecurrence(IAppointment& appointment)
{
    if (appointment.RecurrenceInfo)
        appointment.RecurrenceInfo = appointment.RecurrenceInfo->Clone(appointment.StartDateTime);
}

} // namespace

NewAppointment GetNewAppointment(bool isWholeDay, DateTime start)
{
    const int minutes = ApplicationSettings::Instance().DefaultAppointmentLengthInMinutes();
    NewAppointment appointment;
    appointment.IsAllDay = isWholeDay;
    appointment.StartDateTime = isWholeDay ? start.Date() : start;
    appointment.EndDateTime = isWholeDay ? start.Date().AddDays(1) : start.AddMinutes(minutes);
    return appointment;
}

IAppointment MovedAppointment(IAppointment appointment, bool isWholeDay, DateTime start)
{
    TimeSpan length = appointment.EndDateTime - appointment.StartDateTime;
    if (appointment.IsAllDay != isWholeDay)
        length = isWholeDay ? TimeSpan::FromDays(1) : TimeSpan::FromHours(1);

    appointment.IsAllDay = isWholeDay;
    appointment.StartDateTime = isWholeDay ? start.Date() : start;
    appointment.EndDateTime = appointment.StartDateTime + length;
    AnchorRecurrence(appointment);
    return appointment;
}

NewAppointment CopyAppointment(const IAppointment& appointment, bool isWholeDay, DateTime start)
{
    return AsCopy(MovedAppointment(appointment, isWholeDay, start));
}

NewAppointment CopyAppointment(const IAppointment& appointment)
{
    using enum AppointmentSupportedType;
    NewAppointment copy = AsCopy(appointment);
    AnchorRecurrence(copy);
    copy.Enabled = Edit | Subject | StartEndDateTime | WholeDay | RecurrencePattern | Location | Reminder |
                   Description | Invitees | Emoji |
                   (appointment.Calendar.Supported & appointment.Enabled & CategoryColor);
    return copy;
}

} // namespace Brevant
