#include "dav/CalDavServer.h"

#include "common/http/HttpException.h"
#include "dav/CalDavNames.h"
#include "dav/DavException.h"

#include <algorithm>

namespace Brevant::Dav {
namespace {

bool HoldsEvents(const DavResponse& calendar)
{
    const XElement* components = calendar.Property(CalDavNames::SupportedCalendarComponentSet);
    return components && std::ranges::any_of(components->Children, [](const XElement& component) {
               return component.Is(CalDavNames::Comp) && component.NameAttribute == "VEVENT";
           });
}

/// The status of a server's answer of an error, or 0 where there was no answer at all.
int AnsweredStatus(const DavAccountRequestException& error)
{
    const auto* answer = ErrorAs<HttpException>(error.InnerException());
    return answer && answer->StatusCode ? static_cast<int>(*answer->StatusCode) : 0;
}

bool IsAnsweredRefusal(const DavAccountRequestException& error)
{
    return AnsweredStatus(error) != 0;
}

/// What the search for a server found nowhere.
struct NoCalDavHere : DavException
{
    NoCalDavHere() : DavException("This does not appear to be a valid CalDav server") {}
};

} // namespace

CalDavServer::CalDavServer(std::shared_ptr<DavConnection> connection) : common_(connection)
{
    const QUrl& start = connection->AccountUrl();
    bool announcesCalDav = false;
    std::exception_ptr refusal;
    try {
        const CalendarWebResponse options = common_.Request({start, HttpMethod::Options});
        announcesCalDav = options.ResponseHeaders.Get("DAV").value_or(QString()).contains("calendar-access");
    } catch (const DavAccountRequestException& error) {
        if (!IsAnsweredRefusal(error))
            throw;
        if (AnsweredStatus(error) >= 500)
            refusal = std::current_exception();
    }
    if (announcesCalDav) {
        home_ = common_.FindHome(CalDavNames::CalendarHomeSet, true);
        return;
    }
    try {
        home_ = FindHomeElsewhere(start);
    } catch (const NoCalDavHere&) {
        // A server that failed OPTIONS with an error of its own says more than "no CalDAV here" would.
        if (refusal)
            std::rethrow_exception(refusal);
        throw;
    }
}

DavCommon::Home CalDavServer::FindHomeElsewhere(const QUrl& start) const
{
    QUrl wellKnown = start.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    wellKnown.setPath("/.well-known/caldav");
    std::vector<QUrl> candidates{wellKnown};
    if (start != wellKnown)
        candidates.push_back(start);
    for (const QUrl& url : candidates) {
        try {
            if (const DavCommon::Principal principal = common_.GetCurrentUserPrincipal(url); !principal.HRef.isEmpty())
                return common_.FindHome(CalDavNames::CalendarHomeSet, principal, true);
        } catch (const DavAccountRequestException& error) {
            if (!IsAnsweredRefusal(error))
                throw;
        } catch (const DavException&) {
            // An answer that is no multistatus, or a principal without calendars: no CalDAV here.
        }
    }
    throw NoCalDavHere();
}

CalendarListing CalDavServer::GetCalendars()
{
    const Multistatus members = common_.ListHome(
        home_.Url, CalDavNames::Calendar, {CalDavNames::Resourcetype, CalDavNames::SupportedCalendarComponentSet});
    // The home may have moved; its members are where it answered from.
    home_.Url = members.Url;
    CalendarListing listing;
    for (const DavResponse& member : members.Responses) {
        auto failure = member.FailureFor(CalDavNames::Resourcetype);
        if (!failure && !HoldsEvents(member))
            failure = member.FailureFor(CalDavNames::SupportedCalendarComponentSet);
        if (failure)
            listing.Unreadable.push_back({member.HRef, failure->StatusCode});
        else if (HoldsEvents(member))
            listing.Calendars.push_back(GetCalendar(member.HRef).Properties());
    }
    return listing;
}

const CalDavServerCalendar& CalDavServer::GetCalendar(const QString& href)
{
    return cachedCalendars_.try_emplace(href, common_, href, ResolvedHRef(home_.Url, href), home_.UserAddresses)
        .first->second;
}

const CalDavServerCalendar& CalDavServer::ReadCalendarAgain(const QString& href)
{
    cachedCalendars_.erase(href);
    return GetCalendar(href);
}

} // namespace Brevant::Dav
