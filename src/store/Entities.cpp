#include "store/Entities.h"

namespace Brevant {

void AccountEntity::Describe(FieldList<AccountEntity>& column)
{
    column("AccountID", &AccountEntity::AccountID);
    column("AccountType", &AccountEntity::AccountType);
    column("ProviderAccountEMail", &AccountEntity::ProviderAccountEMail);
    column("ProviderAccountID", &AccountEntity::ProviderAccountID);
    column("AccountDescription", &AccountEntity::AccountDescription);
    column("SyncContactsBirthdays", &AccountEntity::SyncContactsBirthdays);
    column("LastContactsUpdateTime", &AccountEntity::LastContactsUpdateTime);
    column("AccountSecurityInfoDATA", &AccountEntity::AccountSecurityInfoDATA);
    column("LastContactsReceiveAttempt", &AccountEntity::LastContactsReceiveAttempt);
    column("NextNotificationSubscriptionDateTime", &AccountEntity::NextNotificationSubscriptionDateTime);
    column("NotificationSubscriptionErrorCount", &AccountEntity::NotificationSubscriptionErrorCount);
    column("LastContactsSyncState", &AccountEntity::LastContactsSyncState);
    column("AccountOptions", &AccountEntity::AccountOptions);
}

void CalendarEntity::Describe(FieldList<CalendarEntity>& column)
{
    column("CalendarID", &CalendarEntity::CalendarID);
    column("AccountID", &CalendarEntity::AccountID);
    column("ProviderCalendarID", &CalendarEntity::ProviderCalendarID);
    column("Display", &CalendarEntity::Display);
    column("CategoryID", &CalendarEntity::CategoryID);
    column("Name", &CalendarEntity::Name);
    column("WindowsTimeZoneID", &CalendarEntity::WindowsTimeZoneID);
    column("SyncState", &CalendarEntity::SyncState);
    column("LastEventUpdateTime", &CalendarEntity::LastEventUpdateTime);
    column("ProviderCalendarItemDATA", &CalendarEntity::ProviderCalendarItemDATA);
    column("LastReceiveAttempt", &CalendarEntity::LastReceiveAttempt);
    column("NextNotificationSubscriptionDateTime", &CalendarEntity::NextNotificationSubscriptionDateTime);
    column("NotificationSubscriptionErrorCount", &CalendarEntity::NotificationSubscriptionErrorCount);
    column("NotificationSubscriptionProviderID", &CalendarEntity::NotificationSubscriptionProviderID);
    column("HideOnLiveTile", &CalendarEntity::HideOnLiveTile);
}

void AppointmentItemEntity::Describe(FieldList<AppointmentItemEntity>& column)
{
    column("AppointmentItemID", &AppointmentItemEntity::AppointmentItemID);
    column("AccountID", &AppointmentItemEntity::AccountID);
    column("CalendarID", &AppointmentItemEntity::CalendarID);
    column("ProviderItemID", &AppointmentItemEntity::ProviderItemID);
    column("StartDateTime", &AppointmentItemEntity::StartDateTime);
    column("EndDateTime", &AppointmentItemEntity::EndDateTime);
    column("SyncOperation", &AppointmentItemEntity::SyncOperation);
    column("SyncStatus", &AppointmentItemEntity::SyncStatus);
    column("SyncStatusMessage", &AppointmentItemEntity::SyncStatusMessage);
    column("ProviderDATA", &AppointmentItemEntity::ProviderDATA);
    column("ProviderItemLastUpdated", &AppointmentItemEntity::ProviderItemLastUpdated);
    column("ToBeModifiedOrDeletedOccurencesCount", &AppointmentItemEntity::ToBeModifiedOrDeletedOccurencesCount);
    column("Subject", &AppointmentItemEntity::Subject);
    column("Location", &AppointmentItemEntity::Location);
    column("OrganizerName", &AppointmentItemEntity::OrganizerName);
    column("RsvpStatus", &AppointmentItemEntity::RsvpStatus);
    column("IsRecurrence", &AppointmentItemEntity::IsRecurrence);
    column("RespondUrl", &AppointmentItemEntity::RespondUrl);
}

void ContactItemEntity::Describe(FieldList<ContactItemEntity>& column)
{
    column("ContactItemID", &ContactItemEntity::ContactItemID);
    column("AccountID", &ContactItemEntity::AccountID);
    column("ProviderItemID", &ContactItemEntity::ProviderItemID);
    column("Name", &ContactItemEntity::Name);
    column("EMail", &ContactItemEntity::EMail);
    column("ProviderDATA", &ContactItemEntity::ProviderDATA);
    column("ProviderItemLastUpdated", &ContactItemEntity::ProviderItemLastUpdated);
}

void SeriesCutEntity::Describe(FieldList<SeriesCutEntity>& column)
{
    column("AppointmentItemID", &SeriesCutEntity::AppointmentItemID);
    column("Version", &SeriesCutEntity::Version);
    column("IsTold", &SeriesCutEntity::IsTold);
}

void CIExpandedDataEntity::Describe(FieldList<CIExpandedDataEntity>& column)
{
    column("CIExpandedId", &CIExpandedDataEntity::CIExpandedId);
    column("Subject", &CIExpandedDataEntity::Subject);
    column("StartDateTime", &CIExpandedDataEntity::StartDateTime);
    column("EndDateTime", &CIExpandedDataEntity::EndDateTime);
    column("Location", &CIExpandedDataEntity::Location);
    column("IsAllDay", &CIExpandedDataEntity::IsAllDay);
    column("ReminderMinutesBeforeStart", &CIExpandedDataEntity::ReminderMinutesBeforeStart);
    column("WindowsTimeZoneID", &CIExpandedDataEntity::WindowsTimeZoneID);
    column("CategoryID", &CIExpandedDataEntity::CategoryID);
    column("CalendarItemType", &CIExpandedDataEntity::CalendarItemType);
    column("RsvpStatus", &CIExpandedDataEntity::RsvpStatus);
    column("CalendarItemId", &CIExpandedDataEntity::CalendarItemId);
    column("UniqueModelID", &CIExpandedDataEntity::UniqueModelID);
}

void CIExpandedSettingsEntity::Describe(FieldList<CIExpandedSettingsEntity>& column)
{
    column("CIExpandedSettingsId", &CIExpandedSettingsEntity::CIExpandedSettingsId);
    column("ExpandedStartDateTime", &CIExpandedSettingsEntity::ExpandedStartDateTime);
    column("ExpandedEndDateTime", &CIExpandedSettingsEntity::ExpandedEndDateTime);
}

void TaskAccountEntity::Describe(FieldList<TaskAccountEntity>& column)
{
    column("TaskAccountID", &TaskAccountEntity::TaskAccountID);
    column("AccountType", &TaskAccountEntity::AccountType);
    column("ProviderAccountID", &TaskAccountEntity::ProviderAccountID);
    column("ProviderAccountEMail", &TaskAccountEntity::ProviderAccountEMail);
    column("AccountDescription", &TaskAccountEntity::AccountDescription);
    column("Data", &TaskAccountEntity::Data);
}

void TaskListEntity::Describe(FieldList<TaskListEntity>& column)
{
    column("TaskListID", &TaskListEntity::TaskListID);
    column("AccountID", &TaskListEntity::AccountID);
    column("ProviderTaskListID", &TaskListEntity::ProviderTaskListID);
    column("Title", &TaskListEntity::Title);
    column("IsDefaultList", &TaskListEntity::IsDefaultList);
    column("LastUpdated", &TaskListEntity::LastUpdated);
    column("SyncOperation", &TaskListEntity::SyncOperation);
    column("Data", &TaskListEntity::Data);
}

void TaskItemEntity::Describe(FieldList<TaskItemEntity>& column)
{
    column("TaskItemID", &TaskItemEntity::TaskItemID);
    column("AccountID", &TaskItemEntity::AccountID);
    column("TaskListID", &TaskItemEntity::TaskListID);
    column("ProviderTaskItemID", &TaskItemEntity::ProviderTaskItemID);
    column("Title", &TaskItemEntity::Title);
    column("IsCompleted", &TaskItemEntity::IsCompleted);
    column("EndDate", &TaskItemEntity::EndDate);
    column("LastUpdated", &TaskItemEntity::LastUpdated);
    column("SyncOperation", &TaskItemEntity::SyncOperation);
    column("Data", &TaskItemEntity::Data);
}

} // namespace Brevant
