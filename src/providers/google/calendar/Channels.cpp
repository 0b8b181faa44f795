// Push channels: Google calls the notification relay when a calendar's events change.
#include "accounts/AccountExceptions.h"
#include "accounts/web/RelaySubscription.h"
#include "common/time/Clock.h"
#include "providers/google/calendar/GoogleAccount.h"

#include <cmath>

namespace Brevant::Google {
namespace {

/// A channel opens for the rest of the month, and the next month's opens this many days before the end.
constexpr int kDaysAhead = 5;

DateTime StartOfNextMonth(DateTime utcTime)
{
    return utcTime.Date().AddDays(1 - utcTime.Day()).AddMonths(1).WithKind(DateTimeKind::Utc);
}

} // namespace

DateTime SubscripeAtGoogleForMonth(const GoogleApi& api, const CachedCalendar& cachedCalendar,
                                   DateTime utcSubscriptionMonth, const RelaySubscription& subscription)
{
    const DateTime utcEndOfMonth = StartOfNextMonth(utcSubscriptionMonth);
    const auto ttl = qint64(std::floor((utcEndOfMonth - Clock::UtcNow()).TotalSeconds()));
    if (ttl <= 0)
        return utcEndOfMonth;

    const QString month = utcSubscriptionMonth.ToString("yyyyMM");
    const Watch watch{.id = subscription.ID.toString(QUuid::WithoutBraces) + '/' + month,
                      .type = "web_hook",
                      .address = subscription.NotifyUrl("GoogleNotifications") + '/' + month,
                      ._params = {QString::number(ttl)}};
    try {
        api.WatchCalendar(cachedCalendar.ProviderCalendarID, watch);
    } catch (const AccountSubscriptionAlreadyExistsException&) {
        // Renewed within the month: the channel is open.
    }
    return utcEndOfMonth;
}

void GoogleAccount::SubscribeCalendarNotificationsProvider(CachedCalendar& calendar)
{
    const auto subscription = RelaySubscription::Register(CancellationToken(), *this, calendar.ProviderCalendarID);
    if (!subscription)
        return;
    const GoogleApi api = Api();
    const DateTime utcNow = Clock::UtcNow();
    const DateTime utcEndOfMonth = SubscripeAtGoogleForMonth(api, calendar, utcNow, *subscription);
    if (utcNow.AddDays(kDaysAhead) > utcEndOfMonth)
        SubscripeAtGoogleForMonth(api, calendar, utcNow.AddMonths(1), *subscription);
}

} // namespace Brevant::Google
