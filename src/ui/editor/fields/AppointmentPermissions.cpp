/*
 * Works out once, from an appointment and two settings, which fields the editor shows and which it
 * lets the user change. Two sets of features are combined: what the calendar supports and what the
 * appointment itself allows. The result is a snapshot, so it must be worked out again when the
 * appointment or its calendar changes.
 */
#include "ui/editor/fields/AppointmentPermissions.h"

#include "common/settings/ApplicationSettings.h"
#include "common/text/HtmlToText.h"

namespace Brevant {
namespace {

using enum AppointmentSupportedType;

/// What every calendar can be expected to take, for as long as none has been chosen.
constexpr auto kCommonFeatures =
    Edit | Subject | StartEndDateTime | WholeDay | Location | Reminder | Description | Emoji;
// Has neither `Delete` nor a way to respond, so a new appointment offers none of these.
constexpr auto kNewAppointmentFeatures = kCommonFeatures | CategoryColor | RecurrencePattern | Invitees;

} // namespace

AppointmentPermissions AppointmentPermissions::Of(const IAppointment& appointment)
{
    const bool isNew = appointment.UniqueModelID.ID.isNull();
    const bool isOccurrence = appointment.RecurrenceType == RecurrenceType::Occurence;
    // With no calendar chosen only the common features count. A new appointment then has no
    // invitees, although its own set includes them, until a calendar supports them.
    const auto supported = appointment.Calendar.CalendarID.isNull() ? kCommonFeatures : appointment.Calendar.Supported;
    const auto enabled = isNew ? kNewAppointmentFeatures : appointment.Enabled;
    const auto isGranted = [&](AppointmentSupportedType feature) { return IsSet(supported & enabled, feature); };
    // A supported field that is locked still shows when it has something in it: a location "Room
    // 1" is visible but not editable, while an empty one is hidden.
    const auto isShown = [&](AppointmentSupportedType feature, bool hasValue) {
        return isGranted(feature) || (IsSet(supported, feature) && hasValue);
    };
    const ApplicationSettings& settings = ApplicationSettings::Instance();
    // One that the calendar refused to add is only here, and may be copied elsewhere where it cannot be edited.
    const bool isRefusedAddition =
        appointment.SyncOperation == SyncOperation::ToBeAdded && appointment.SyncStatus == AppointmentSyncStatus::Error;

    // The initialisers must keep the order in which the members are declared. Recurrence can be
    // edited only on a new appointment; a stored series may show its pattern, but locked.
    return {
        .IsSaveEnabled = isGranted(Edit),
        .IsDeleteEnabled = isGranted(Delete),
        .IsCopyEnabled = (isGranted(Edit) || isRefusedAddition) && !isNew && !isOccurrence,
        .IsSeriesEnabled = isOccurrence && !isNew,
        .IsDebugVisible = settings.DebugIsOn(),
        .IsResponseEnabled = isGranted(Respond),
        .IsMeetingResponseVisible = isGranted(Respond) || isGranted(RespondByUrl),
        .IsSubjectEmojiEnabled = isGranted(Emoji) && settings.EnableEmojis(),
        .IsSubjectVisible = IsSet(supported, Subject),
        .IsSubjectEnabled = isGranted(Subject),
        .IsCalendarEnabled = isNew,
        .IsCategoryColorVisible = IsSet(supported, CategoryColor) && IsSet(enabled, Edit),
        .IsCategoryColorEnabled = isGranted(CategoryColor),
        .IsWholeDayEnabled = isGranted(WholeDay),
        .IsStartEndDateTimeVisible = IsSet(supported, StartEndDateTime),
        .IsStartEndDateTimeEnabled = isGranted(StartEndDateTime),
        .IsRecurrenceVisible =
            isNew || (appointment.RecurrenceType == RecurrenceType::Series && IsSet(enabled, RecurrencePattern)),
        .IsRecurrencyEnabled = isGranted(RecurrencePattern) && isNew,
        .IsLocationVisible = isShown(Location, !appointment.Location.isEmpty()),
        .IsLocationEnabled = isGranted(Location),
        .IsReminderVisible = isShown(Reminder, appointment.ReminderMinutesBeforeStart.has_value()),
        .IsReminderEnabled = isGranted(Reminder),
        .IsDescriptionVisible = isShown(Description, !PlainDescription(appointment.Description).isEmpty()),
        .IsDescriptionEnabled = isGranted(Description) && !DescriptionIsHtml(appointment.Description),
        .IsInviteesEnabled = isGranted(Invitees),
    };
}

bool DescriptionIsHtml(const QString& description)
{
    // Only the very start counts: "<HTML><body>" is HTML, "See <html>" is plain text.
    return description.startsWith("<html", Qt::CaseInsensitive);
}

QString PlainDescription(const QString& description)
{
    return DescriptionIsHtml(description) ? HtmlToText::Convert(description) : description;
}

} // namespace Brevant
