#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "control/BrevantApplication.h"
#include "control/appointments/AppointmentDrafts.h"

namespace Brevant {
namespace {

constexpr int kMaxSuggestions = 5;

} // namespace

UniqueModelID BrevantApplication::SaveAppointment(const IAppointment& appointment)
{
    if (appointment.UniqueModelID.ID.isNull())
        return SaveNewAppointment(appointment, appointment.Calendar);
    SaveExistingAppointment(appointment, appointment.UniqueModelID, appointment.Calendar);
    return appointment.UniqueModelID;
}

UniqueModelID BrevantApplication::SaveNewAppointment(const IAppointmentFields& fields, const ICalendar& calendar)
{
    UniqueModelID id;
    model_.AddAppointment(calendar, fields, id);
    FollowUpChange(calendar);
    return id;
}

void BrevantApplication::SaveExistingAppointment(const IAppointmentFields& fields, const UniqueModelID& id,
                                                 const ICalendar& calendar)
{
    model_.UpdateAppointment(id, fields);
    FollowUpChange(calendar);
}

void BrevantApplication::MoveAppointment(const IAppointment& appointment, bool isWholeDay, DateTime start)
{
    SaveAppointment(MovedAppointment(appointment, isWholeDay, start));
}

bool BrevantApplication::DeleteAppointment(const IAppointment& appointment)
{
    bool deleted = true;
    try {
        model_.DeleteAppointment(appointment.UniqueModelID);
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
        deleted = false;
    }
    FollowUpChange(appointment.Calendar);
    return deleted;
}

void BrevantApplication::EndSeries(const IAppointment& firstOccurrenceToDelete)
{
    model_.EndSeries(firstOccurrenceToDelete.UniqueModelID);
    FollowUpChange(firstOccurrenceToDelete.Calendar);
}

void BrevantApplication::SetAppointmentStatus(const UniqueModelID& id, RsvpType response)
{
    FollowUpChange(model_.SetAppointmentStatus(id, response).Calendar);
}

QStringList BrevantApplication::GetSubjectSuggestions(const QString& text)
{
    return model_.GetSubjectSuggestions(text, kMaxSuggestions);
}

QStringList BrevantApplication::GetLocationSuggestions(const QString& text)
{
    return model_.GetLocationSuggestions(text, kMaxSuggestions);
}

void BrevantApplication::FollowUpChange(const ICalendar& calendar)
{
    // A reminder must not depend on the synchronisation, which a slow server or quitting can keep from finishing.
    PostToWorker([this] { UpdateScheduling(); });

    SyncParam syncParam(SyncReason::UserAction);
    syncParam.CalendarToSync = calendar;
    StartSync(std::move(syncParam));
}

} // namespace Brevant
