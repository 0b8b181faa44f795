#pragma once

#include "common/serialization/Fields.h"
#include "common/time/DateTime.h"
#include "model/accounts/AccountType.h"
#include "model/items/CalendarItem.h"
#include "model/items/SyncOperation.h"

#include <QString>
#include <QUuid>
#include <optional>

// One struct per table, one field per column, the key first. A null text is stored as NULL. A date-time is stored as
// its ticks and comes back without a kind.

namespace Brevant {

/// A calendar account.
struct AccountEntity
{
    QUuid AccountID;
    Brevant::AccountType AccountType = {};
    QString ProviderAccountEMail;
    QString ProviderAccountID;
    QString AccountDescription;
    bool SyncContactsBirthdays = false;
    std::optional<DateTime> LastContactsUpdateTime;
    /// JSON, with the secrets encrypted.
    QString AccountSecurityInfoDATA;
    std::optional<DateTime> LastContactsReceiveAttempt;
    std::optional<DateTime> NextNotificationSubscriptionDateTime;
    int NotificationSubscriptionErrorCount = 0;
    QString LastContactsSyncState;
    /// JSON.
    QString AccountOptions;

    static void Describe(FieldList<AccountEntity>& column);
    bool operator==(const AccountEntity&) const = default;
};

/// A calendar. An account holds each provider id once.
struct CalendarEntity
{
    QUuid CalendarID;
    QUuid AccountID;
    QString ProviderCalendarID;
    bool Display = false;
    int CategoryID = 0;
    QString Name;
    QString WindowsTimeZoneID;
    QString SyncState;
    std::optional<DateTime> LastEventUpdateTime;
    /// The provider's record as XML.
    QString ProviderCalendarItemDATA;
    std::optional<DateTime> LastReceiveAttempt;
    std::optional<DateTime> NextNotificationSubscriptionDateTime;
    int NotificationSubscriptionErrorCount = 0;
    QString NotificationSubscriptionProviderID;
    bool HideOnLiveTile = false;

    static void Describe(FieldList<CalendarEntity>& column);
    bool operator==(const CalendarEntity&) const = default;
};

/// An appointment or a whole series.
struct AppointmentItemEntity
{
    QUuid AppointmentItemID;
    QUuid AccountID;
    QUuid CalendarID;
    QString ProviderItemID;
    DateTime StartDateTime;
    /// For a series the end of its last occurrence; the largest date-time when it has none.
    DateTime EndDateTime;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;
    AppointmentSyncStatus SyncStatus = AppointmentSyncStatus::None;
    QString SyncStatusMessage;
    /// The provider's record and the user's unsent edits as XML.
    QString ProviderDATA;
    /// The provider's change marker.
    QString ProviderItemLastUpdated;
    int ToBeModifiedOrDeletedOccurencesCount = 0;
    QString Subject;
    QString Location;
    QString OrganizerName;
    RsvpType RsvpStatus = RsvpType::None;
    bool IsRecurrence = false;
    QString RespondUrl;

    static void Describe(FieldList<AppointmentItemEntity>& column);
    bool operator==(const AppointmentItemEntity&) const = default;
};

/// A contact of a calendar account.
struct ContactItemEntity
{
    QUuid ContactItemID;
    QUuid AccountID;
    QString ProviderItemID;
    QString Name;
    QString EMail;
    /// The provider's record as XML.
    QString ProviderDATA;
    QString ProviderItemLastUpdated;

    static void Describe(FieldList<ContactItemEntity>& column);
    bool operator==(const ContactItemEntity&) const = default;
};

/// A series whose rows a bound cut, which the user is told of once for each version of it.
struct SeriesCutEntity
{
    QUuid AppointmentItemID;
    /// Of the series as it was when its rows were cut.
    QString Version;
    bool IsTold = false;

    static void Describe(FieldList<SeriesCutEntity>& column);
    bool operator==(const SeriesCutEntity&) const = default;
};

/// One entry of the occurrence index.
struct CIExpandedDataEntity
{
    /// Given out by the insert; also the id of the row's twin in the r-tree.
    qint64 CIExpandedId = 0;
    QString Subject;
    DateTime StartDateTime;
    DateTime EndDateTime;
    QString Location;
    bool IsAllDay = false;
    std::optional<int> ReminderMinutesBeforeStart;
    QString WindowsTimeZoneID;
    int CategoryID = 0;
    Brevant::CalendarItemType CalendarItemType = Brevant::CalendarItemType::Appointment;
    RsvpType RsvpStatus = RsvpType::None;
    /// The appointment, contact or task that it comes from.
    QUuid CalendarItemId;
    QString UniqueModelID;

    static void Describe(FieldList<CIExpandedDataEntity>& column);
};

/// The expansion window: a single row with key 1.
struct CIExpandedSettingsEntity
{
    int CIExpandedSettingsId = 1;
    DateTime ExpandedStartDateTime;
    DateTime ExpandedEndDateTime;

    static void Describe(FieldList<CIExpandedSettingsEntity>& column);
};

/// A task account. Each type holds each provider id once.
struct TaskAccountEntity
{
    QUuid TaskAccountID;
    Brevant::AccountType AccountType = {};
    QString ProviderAccountID;
    QString ProviderAccountEMail;
    QString AccountDescription;
    /// The whole account as JSON.
    QString Data;

    static void Describe(FieldList<TaskAccountEntity>& column);
};

/// A task list. An account holds each provider id once, so a list that was never sent has a null one.
struct TaskListEntity
{
    QUuid TaskListID;
    QUuid AccountID;
    QString ProviderTaskListID;
    QString Title;
    bool IsDefaultList = false;
    std::optional<DateTime> LastUpdated;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;
    /// The whole list as JSON.
    QString Data;

    static void Describe(FieldList<TaskListEntity>& column);
};

/// A task.
struct TaskItemEntity
{
    QUuid TaskItemID;
    QUuid AccountID;
    QUuid TaskListID;
    QString ProviderTaskItemID;
    QString Title;
    bool IsCompleted = false;
    std::optional<DateTime> EndDate;
    std::optional<DateTime> LastUpdated;
    Brevant::SyncOperation SyncOperation = Brevant::SyncOperation::None;
    /// The whole task as JSON.
    QString Data;

    static void Describe(FieldList<TaskItemEntity>& column);
};

} // namespace Brevant
