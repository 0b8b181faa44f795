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
namespace {

/// Once for the whole feed, however many there are.
void ReportSkippedLines(const ICal::VCalendar& feed, SyncResult& result)
{
    constexpr qsizetype kMaxQuoted = 10;
    if (feed.SkippedLines.isEmpty())
        return;
    QStringList quoted = feed.SkippedLines.first(std::min(feed.SkippedLines.size(), kMaxQuoted));
    if (feed.SkippedLines.size() > kMaxQuoted)
        quoted += QString("and %1 more").arg(feed.SkippedLines.size() - kMaxQuoted);
    result.AddError(ParseException(quoted.join(u'\n')));
}

} // namespace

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
    // The state names the zone in which the stored times were worked out; without it they are all worked out anew.
    const QString zone = Clock::DeviceZone().Id();
    const bool rewritesAll = receiver.Calendar().SyncState != zone;
    QHash<QString, QString> unmatchedDigests = receiver.GetChangeMarkers();

    ReportSkippedLines(feed_.value(), receiver.Result());
    // An appointment with a broken block stays as it is stored.
    QSet<QString> brokenUIDs;
    for (const auto& [block, reason] : feed_.value().UnreadableEvents) {
        receiver.Result().AddError(ParseException(reason));
        if (!block.UID.isEmpty())
            brokenUIDs += block.UID;
        unmatchedDigests.remove(GetFeedEventID(block));
    }

    const std::vector<FeedAppointment> appointments = GatherAppointments(feed_->Events);
    const std::vector<QString> digests = DigestsOf(appointments);
    for (size_t i = 0; i < appointments.size(); ++i) {
        const FeedAppointment& appointment = appointments[i];
        const QString& digest = digests[i];
        const bool hasChanged = unmatchedDigests.take(GetFeedEventID(*appointment.Event)) != digest;
        if ((hasChanged || rewritesAll) && !brokenUIDs.contains(appointment.Event->UID)) {
            std::vector<ProviderItem> occurrences;
            for (const ICal::VEvent* occurrence : appointment.Occurrences)
                occurrences.push_back(FeedEvent{*occurrence});
            receiver.SyncReceiveAppointmentCreateOrUpdate(FeedEvent{*appointment.Event, digest},
                                                          std::move(occurrences));
        }
    }
    for (const QString& id : unmatchedDigests.keys())
        receiver.SyncReceiveAppointmentDelete(id);
    receiver.Calendar().SyncState = zone;
}

} // namespace Brevant
