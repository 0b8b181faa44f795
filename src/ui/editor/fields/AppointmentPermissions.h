#pragma once

#include "model/items/Appointment.h"

#include <QObject>
#include <QQmlEngine>

namespace Brevant {

/// What the editor shows of an appointment and what it lets the user change. A feature is granted when the calendar
/// supports it and the appointment allows it.
struct AppointmentPermissions
{
    Q_GADGET
    QML_VALUE_TYPE(appointmentPermissions)
    Q_PROPERTY(bool isSaveEnabled MEMBER IsSaveEnabled)
    Q_PROPERTY(bool isDeleteEnabled MEMBER IsDeleteEnabled)
    Q_PROPERTY(bool isCopyEnabled MEMBER IsCopyEnabled)
    Q_PROPERTY(bool isSeriesEnabled MEMBER IsSeriesEnabled)
    Q_PROPERTY(bool isDebugVisible MEMBER IsDebugVisible)
    Q_PROPERTY(bool isMeetingResponseVisible MEMBER IsMeetingResponseVisible)
    Q_PROPERTY(bool isSubjectEmojiEnabled MEMBER IsSubjectEmojiEnabled)
    Q_PROPERTY(bool isSubjectVisible MEMBER IsSubjectVisible)
    Q_PROPERTY(bool isSubjectEnabled MEMBER IsSubjectEnabled)
    Q_PROPERTY(bool isCalendarEnabled MEMBER IsCalendarEnabled)
    Q_PROPERTY(bool isCategoryColorVisible MEMBER IsCategoryColorVisible)
    Q_PROPERTY(bool isWholeDayEnabled MEMBER IsWholeDayEnabled)
    Q_PROPERTY(bool isStartEndDateTimeVisible MEMBER IsStartEndDateTimeVisible)
    Q_PROPERTY(bool isStartEndDateTimeEnabled MEMBER IsStartEndDateTimeEnabled)
    Q_PROPERTY(bool isRecurrenceVisible MEMBER IsRecurrenceVisible)
    Q_PROPERTY(bool isRecurrencyEnabled MEMBER IsRecurrencyEnabled)
    Q_PROPERTY(bool isLocationVisible MEMBER IsLocationVisible)
    Q_PROPERTY(bool isLocationEnabled MEMBER IsLocationEnabled)
    Q_PROPERTY(bool isReminderVisible MEMBER IsReminderVisible)
    Q_PROPERTY(bool isReminderEnabled MEMBER IsReminderEnabled)
    Q_PROPERTY(bool isDescriptionVisible MEMBER IsDescriptionVisible)
    Q_PROPERTY(bool isDescriptionEnabled MEMBER IsDescriptionEnabled)

public:
    bool IsSaveEnabled = false;
    bool IsDeleteEnabled = false;
    bool IsCopyEnabled = false;
    bool IsSeriesEnabled = false;
    bool IsDebugVisible = false;
    /// Whether an answer can be sent from here, instead of on the service's page.
    bool IsResponseEnabled = false;
    bool IsMeetingResponseVisible = false;
    bool IsSubjectEmojiEnabled = false;
    bool IsSubjectVisible = false;
    bool IsSubjectEnabled = false;
    bool IsCalendarEnabled = false;
    bool IsCategoryColorVisible = false;
    bool IsCategoryColorEnabled = false;
    bool IsWholeDayEnabled = false;
    bool IsStartEndDateTimeVisible = false;
    bool IsStartEndDateTimeEnabled = false;
    bool IsRecurrenceVisible = false;
    bool IsRecurrencyEnabled = false;
    bool IsLocationVisible = false;
    bool IsLocationEnabled = false;
    bool IsReminderVisible = false;
    bool IsReminderEnabled = false;
    bool IsDescriptionVisible = false;
    bool IsDescriptionEnabled = false;
    bool IsInviteesEnabled = false;

    static AppointmentPermissions Of(const IAppointment& appointment);
};

/// Such a description is shown as plain text, and cannot be edited.
bool DescriptionIsHtml(const QString& description);
QString PlainDescription(const QString& description);

} // namespace Brevant
