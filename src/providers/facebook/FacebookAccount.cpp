/*
 * Connects a Facebook account to the calendar sync: it identifies the user, offers one fixed
 * calendar and reads the events into it. IsSyncReceiveCalendarAllowed decides whether a read may
 * start, and SyncReceiveCalendarFromProvider then collects the event lists, merges them by id and
 * passes only new or changed events to the receiver. Both the account check and the sync reach the
 * service through Api, each with its own credentials. The factory supplies the sign-in for such
 * accounts.
 */
#include "providers/facebook/FacebookAccount.h"

#include "accounts/web/RelaySubscription.h"
#include "common/colors/Category.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "providers/facebook/CachedFacebookAppointment.h"
#include "providers/facebook/OAuth2Facebook.h"

namespace Brevant::Facebook {

// Event is the one record type handed to the base; the slots on either side of it stay null.
FacebookAccount::FacebookAccount()
    : AccountProviderBase({"AppoinmentDbDataOfCachedFacebookCalendarStringCachedFacebookAppointmentEvent"
                           "CachedFacebookContactsCachedFacebookContactFriend",
                           nullptr, ProviderItemType::Of<Event>(), nullptr})
{
}

// The credentials are a parameter because CheckProviderAccountInfo uses those it is given, while a
// sync uses the account's own.
FacebookApi FacebookAccount::Api(const Brevant::AccountSecurityInfo& securityInfo)
{
    return {CancellationToken(), TokenSource(OAuth2Facebook(), securityInfo)};
}

ProviderAccountInfo FacebookAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    const User user = Api(securityInfo).GetCurrentUser();
    return {user.email, user.id, "Facebook"};
}

std::unique_ptr<CachedAppointment> FacebookAccount::NewAppointment() const
{
    return std::make_unique<CachedFacebookAppointment>();
}

CalendarFeatures FacebookAccount::GetCalendarFeatures(const ProviderItem&) const
{
    using enum AppointmentSupportedType;
    // These flags describe the calendar as a whole. What a single event offers comes from
    // CachedFacebookAppointment::Enabled, which returns RespondByUrl alone.
    return {.IsAddAllowed = false,
            .Supported = Edit | Delete | Subject | StartEndDateTime | WholeDay | RecurrencePattern | Location |
                         Description | Invitees | RespondByUrl};
}

ProviderCalendarList FacebookAccount::GetProviderCalendarList()
{
    return {{kCalendarID, "Events calendar", {}, {}, Category::PersonalCategoryDefaultID}};
}

bool FacebookAccount::IsSyncReceiveCalendarAllowed(const CachedCalendar& calendar, SyncReason syncReason) const
{
    // Only a start-up is held back here, for example one 10 minutes after the last attempt; for
    // other reasons the base class decides.
    if (syncReason == SyncReason::Startup && WithinMinutes(calendar.LastReceiveAttempt, kStartupPauseMinutes)) {
        LogSyncSkipped(calendar.Name, syncReason, calendar.LastReceiveAttempt, kStartupPauseMinutes);
        return false;
    }
    return AccountProviderBase::IsSyncReceiveCalendarAllowed(calendar, syncReason);
}

void FacebookAccount::SyncReceiveCalendarFromProvider(CalendarReceiver& receiver)
{
    const FacebookApi api = Api(AccountSecurityInfo());
    const int historyMonths = ApplicationSettings::Instance().MaxHistoryDataInMonths();
    const DateTime historyStart = Clock::Now().AddMonths(-historyMonths);

    std::vector<Event> events;
    using enum RSVPstatus;
    // All the lists are read before anything is stored or deleted. If one read throws, the sync
    // ends here, and the events of the lists not yet read are not mistaken for removed ones.
    for (const RSVPstatus status : {attending, created, declined, maybe, not_replied})
        std::ranges::move(api.GetEvents(historyStart, status), std::back_inserter(events));
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Synchronisation, events.empty()
                                                                              ? AnalyticsEventAction::FacebookNoData
                                                                              : AnalyticsEventAction::FacebookHasData);

    // An event listed under two answers keeps the one read last.
    std::vector<ProviderItem> received;
    // Maps an event's id to its index in `received`; an index stays valid when the vector grows.
    QHash<QString, size_t> positions;
    for (Event& event : events) {
        const auto known = positions.constFind(event.id);
        if (known == positions.cend()) {
            positions.insert(event.id, received.size());
            received.emplace_back(std::move(event));
        } else {
            // The later answer takes over the earlier one's place, so an event listed as attending
            // and as created is kept as created.
            received[*known] = std::move(event);
        }
    }

    const QHash<QString, QString> storedMarkers = receiver.GetChangeMarkers();
    QSet<QString> listed;
    for (const ProviderItem& item : received) {
        listed += item.ID();
        // The marker joins the update time and the answer, so an event is sent on when it is new
        // or when either of the two differs.
        const auto stored = storedMarkers.constFind(item.ID());
        if (stored == storedMarkers.cend() || *stored != item.LastUpdated())
            receiver.SyncReceiveAppointmentCreateOrUpdate(item);
    }
    // A little less than was read, so that an event at the edge does not come and go.
    receiver.DeleteAllExcept(listed, Clock::Today().AddMonths(-(historyMonths - 1)));
}

void FacebookAccount::SubscribeAccountNotificationsProvider()
{
    RelaySubscription::Register(CancellationToken(), *this, std::nullopt);
}

std::shared_ptr<IOAuth2Signin> FacebookAccountFactory::OAuth2Signin() const
{
    return std::make_shared<OAuth2>(OAuth2Facebook());
}

} // namespace Brevant::Facebook
