#include "providers/webcal/WebCalAccount.h"

#include "accounts/AccountExceptions.h"
#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "formats/lines/ParseException.h"
#include "providers/webcal/CachedWebCalAppointment.h"
#include "providers/webcal/FeedAppointments.h"
#include "providers/webcal/WebCalApi.h"

namespace Brevant {

WebCalAccount::WebCalAccount()
    : AccountProviderBase({"AppoinmentDbDataOfCachedWebCalCalendarStringCachedWebCalAppointmentVEvent"
                           "CachedWebCalContactsCachedWebCalContactFriend",
                           ProviderItemType::Of<ICal::VCalendar>(), ProviderItemType::Of<FeedEvent>()})
{
}

ProviderAccountInfo WebCalAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    const QString& address = securityInfo.ServerUrl;
    if (address.isEmpty())
        throw AccountAuthorizationException::InformationMissing();
    if (!WebCalApi::IsFeedAddress(address))
        throw AccountConnectionException(Localizer::GetString("InvalidWebCalAddress"));
    feed_ = WebCalApi::GetWebCalendarData(CancellationToken(), address);
    return {WebCalApi::DisplayAddress(address), address.toLower(), "Webcal"};
}

std::optional<int> WebCalAccount::BackgroundSyncIntervalInMinutes() const
{
    return ApplicationSettings::Instance().WebcalBackgroundSyncIntervalInMinutes();
}

std::unique_ptr<CachedAppointment> WebCalAccount::NewAppointment() const
{
    return std::make_unique<CachedWebCalAppointment>();
}

CalendarFeatures WebCalAccount::GetCalendarFeatures(const ProviderItem&) const
{
    using enum AppointmentSupportedType;
    return {false, Subject | StartEndDateTime | WholeDay | Location | Description, std::nullopt};
}

bool WebCalAccount::HasChanged(const ProviderItem& storedCalendar, const ProviderItem& listedCalendar) const
{
    return storedCalendar.As<ICal::VCalendar>().CalName != listedCalendar.As<ICal::VCalendar>().CalName;
}

ProviderCalendarList WebCalAccount::GetProviderCalendarList()
{
    const ICal::VCalendar& feed = feed_.value();
    const ICal::VCalendar heading{feed.ProdId, feed.Version, feed.CalName, feed.CalScale, {}, {}};
    return {{"DefaultWebCalID",
             feed.CalName.isEmpty() ? "Calendar" : feed.CalName,
             {},
             heading,
             Category::PersonalCategoryDefaultID}};
}

void WebCalAccount::SyncReceiveCalendarFromProvider(CalendarReceiver& receiver)
{
    // An appointment with a broken block stays as it is stored.
    QSet<QString> brokenIDs;
    for (const auto& [block, reason] : feed_.value().UnreadableEvents) {
        receiver.Result().AddError(ParseException(reason));
        brokenIDs << block.UID << FeedEvent{block}.GetID();
    }

    // The state names the zone in which the stored times were worked out; without it they are all worked out anew.
    const QString zone = Clock::DeviceZone().Id();
    const auto digests =
        receiver.Calendar().SyncState == zone ? receiver.GetChangeMarkers() : QHash<QString, QString>();

    QSet<QString> listedIDs = brokenIDs;
    for (auto& [event, occurrences] : GatherAppointments(std::move(feed_->Events))) {
        const QString id = event.GetID();
        listedIDs += id;
        const bool isBroken = !event.UID.isEmpty() && brokenIDs.contains(event.UID);
        if (!isBroken && digests.value(id) != event.Digest)
            receiver.SyncReceiveAppointmentCreateOrUpdate(std::move(event), {occurrences.begin(), occurrences.end()});
    }
    receiver.DeleteAllExcept(listedIDs);
    receiver.Calendar().SyncState = zone;
}

} // namespace Brevant
