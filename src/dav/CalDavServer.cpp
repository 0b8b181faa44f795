#include "dav/CalDavServer.h"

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

} // namespace

CalDavServer::CalDavServer(std::shared_ptr<DavConnection> connection) : common_(connection)
{
    const CalendarWebResponse options = common_.Request({connection->AccountUrl(), HttpMethod::Options});
    if (!options.ResponseHeaders.Get("DAV").value_or(QString()).contains("calendar-access"))
        throw DavException("This does not appear to be a valid CalDav server");
    home_ = common_.FindHome(CalDavNames::CalendarHomeSet);
}

std::vector<CalendarProperties> CalDavServer::GetCalendars()
{
    std::vector<CalendarProperties> calendars;
    for (const DavResponse& calendar :
         common_.ListHome(home_.Url, CalDavNames::Calendar,
                          {CalDavNames::Resourcetype, CalDavNames::SupportedCalendarComponentSet})) {
        if (HoldsEvents(calendar))
            calendars.push_back(GetCalendar(calendar.HRef).Properties());
    }
    return calendars;
}

const CalDavServerCalendar& CalDavServer::GetCalendar(const QString& href)
{
    return cachedCalendars_.try_emplace(href, common_, href, home_.Url.resolved(QUrl(href))).first->second;
}

const CalDavServerCalendar& CalDavServer::ReadCalendarAgain(const QString& href)
{
    cachedCalendars_.erase(href);
    return GetCalendar(href);
}

} // namespace Brevant::Dav
