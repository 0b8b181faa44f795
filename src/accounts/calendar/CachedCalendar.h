#pragma once

#include "accounts/ProviderItem.h"
#include "model/items/Calendar.h"

namespace Brevant {

/// One entry of a service's calendar list.
struct ProviderCalendarInfo
{
    /// The service's id of the calendar.
    QString CalendarID;
    QString Name;
    QString DefaultWindowsTimezoneId;
    Brevant::ProviderItem ProviderItem;
    /// 0 takes a free colour; `Category::BirthdayCategoryID` marks a calendar of birthdays, which starts out hidden.
    int DefaultCategoryID = 0;
    /// Set when the service listed the calendar with an error instead of its details. Only `CalendarID` counts then:
    /// a stored calendar of that id stays as it is, and the error is reported.
    QString ListingError = {};
};

using ProviderCalendarList = std::vector<ProviderCalendarInfo>;

/// What a calendar allows, as its provider reads it from the service's record.
struct CalendarFeatures
{
    /// False for a calendar that is read-only.
    bool IsAddAllowed = false;
    AppointmentSupportedType Supported = AppointmentSupportedType::None;
    std::optional<int> DefaultReminderMinutesBeforeStart;
};

/// When a push subscription is due for renewal, in local time, and how often renewing has failed in a row.
struct SubscriptionState
{
    std::optional<DateTime> NextNotificationSubscriptionDateTime;
    int NotificationSubscriptionErrorCount = 0;
};

/// A stored calendar with what its synchronisation remembers.
struct CachedCalendar : ICalendar, SubscriptionState
{
    ProviderItem ProviderCalendarItem;
    /// The provider's change marker, such as a sync token.
    QString SyncState;
    /// A time that the provider keeps with its change marker, read back in UTC. A CalDAV calendar keeps there the time
    /// of its last full comparison of the stored events with a listing of the server's.
    std::optional<DateTime> LastEventUpdateTime;
    std::optional<DateTime> LastReceiveAttempt;
    QString NotificationSubscriptionProviderID;
};

} // namespace Brevant
