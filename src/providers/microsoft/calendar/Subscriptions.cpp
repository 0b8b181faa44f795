#include "providers/microsoft/calendar/Subscriptions.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant::Microsoft {
namespace {

/// An hour less than Graph allows, in case the device's clock is ahead.
constexpr int kGraphLifetimeInMinutes = 4170;

struct GraphSubscription
{
    QString Id;
    QString ChangeType;
    QString ExpirationDateTime;
    QString NotificationUrl;
    QString Resource;
    QString LatestSupportedTlsVersion;

    static void Describe(FieldList<GraphSubscription>& field)
    {
        field("id", &GraphSubscription::Id).OmitEmpty();
        field("changeType", &GraphSubscription::ChangeType).OmitEmpty();
        field("expirationDateTime", &GraphSubscription::ExpirationDateTime);
        field("notificationUrl", &GraphSubscription::NotificationUrl).OmitEmpty();
        field("resource", &GraphSubscription::Resource).OmitEmpty();
        field("latestSupportedTlsVersion", &GraphSubscription::LatestSupportedTlsVersion).OmitEmpty();
    }
};

struct OutlookSubscription
{
    QString ODataType = "#Microsoft.OutlookServices.PushSubscription";
    QString Id;
    QString Resource;
    QString NotificationURL;
    QString ChangeType;

    static void Describe(FieldList<OutlookSubscription>& field)
    {
        field("@odata.type", &OutlookSubscription::ODataType);
        field("Id", &OutlookSubscription::Id).OmitEmpty();
        field("Resource", &OutlookSubscription::Resource).OmitEmpty();
        field("NotificationURL", &OutlookSubscription::NotificationURL).OmitEmpty();
        field("ChangeType", &OutlookSubscription::ChangeType).OmitEmpty();
    }
};

/// False when the service refuses, as it does once the subscription has lapsed.
bool RenewAtOutlook(const MicrosoftApi& api, const QString& id)
{
    try {
        api.Send<void>(HttpMethod::Patch, "/me/subscriptions('" + api.EscapeId(id) + "')", OutlookSubscription());
        return true;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "SubscribeCalendarNotificationsProvider");
        return false;
    }
}

} // namespace

void SubscribeAtGraph(const MicrosoftApi& api, const RelaySubscription& relay, const CachedCalendar& calendar)
{
    const QString notifyUrl = relay.NotifyUrl("MicrosoftGraphNotifications");
    const auto listed = api.GetData<Collection<GraphSubscription>>("/subscriptions").Value;
    const auto own = std::ranges::find(listed, notifyUrl, &GraphSubscription::NotificationUrl);
    const QString expiration = ToUtcString(Clock::UtcNow().AddMinutes(kGraphLifetimeInMinutes));
    if (own != listed.end()) {
        api.Send<void>(HttpMethod::Patch, "/subscriptions/" + api.EscapeId(own->Id),
                       GraphSubscription{.ExpirationDateTime = expiration});
        return;
    }
    const GraphSubscription request{.ChangeType = "created,updated,deleted",
                                    .ExpirationDateTime = expiration,
                                    .NotificationUrl = notifyUrl,
                                    .Resource = "me/calendars/" + calendar.ProviderCalendarID + "/events",
                                    .LatestSupportedTlsVersion = "v1_2"};
    api.Send<void>(HttpMethod::Post, "/subscriptions", request);
}

void SubscribeAtOutlook(const MicrosoftApi& api, const RelaySubscription& relay, CachedCalendar& calendar)
{
    QString& id = calendar.NotificationSubscriptionProviderID;
    if (!id.isEmpty() && RenewAtOutlook(api, id))
        return;
    const QString events = api.BaseApiUrl() + "/me/calendars('" + calendar.ProviderCalendarID + "')/events";
    const OutlookSubscription request{.Resource = events,
                                      .NotificationURL = relay.NotifyUrl("MicrosoftNotifications"),
                                      .ChangeType = "Created, Updated, Deleted"};
    id = api.Send<OutlookSubscription>(HttpMethod::Post, "/me/subscriptions", request).Id;
}

} // namespace Brevant::Microsoft
