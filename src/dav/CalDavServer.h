#pragma once

#include "dav/CalDavServerCalendar.h"

#include <map>

namespace Brevant::Dav {

/// A user's calendars on a CalDAV server. Nothing that it has learnt is asked again, so keep it for one
/// synchronisation only.
class CalDavServer
{
public:
    /// Checks that the connection's address speaks CalDAV, and finds the user's calendar home from there.
    explicit CalDavServer(std::shared_ptr<DavConnection> connection);

    /// Empty when the server names none.
    const QString& GetCurrentUserPrincipal() const { return home_.Principal; }
    /// Those that can hold events, in the server's order.
    std::vector<CalendarProperties> GetCalendars();
    const CalDavServerCalendar& GetCalendar(const QString& href);
    /// Asks for the calendar's properties again, as after a refusal that may come from rights that have changed. What
    /// `GetCalendar` gave for it before is no longer valid.
    const CalDavServerCalendar& ReadCalendarAgain(const QString& href);

private:
    DavCommon common_;
    DavCommon::Home home_;
    std::map<QString, CalDavServerCalendar> cachedCalendars_;
};

} // namespace Brevant::Dav
