#pragma once

#include "dav/CalDavServerCalendar.h"

#include <map>

namespace Brevant::Dav {

/// The calendars of a calendar home.
struct CalendarListing
{
    /// A member of the home that the server listed with an error in place of what it is.
    struct UnreadableMember
    {
        /// As the home set lists it.
        QString HRef;
        int StatusCode = 0;
    };

    /// Those that can hold events, in the server's order.
    std::vector<CalendarProperties> Calendars;
    /// Any of them may be a calendar that is there all the same.
    std::vector<UnreadableMember> Unreadable;
};

/// A user's calendars on a CalDAV server. Nothing that it has learnt is asked again, so keep it for one
/// synchronisation only.
class CalDavServer
{
public:
    /// Checks that the connection's address speaks CalDAV, and finds the user's calendar home from there. Where the
    /// address does not say so, the server's well-known address (RFC 6764) and the principal that the address names
    /// are tried before it gives up.
    explicit CalDavServer(std::shared_ptr<DavConnection> connection);

    /// Empty when the server names none.
    const QString& GetCurrentUserPrincipal() const { return home_.Principal; }
    CalendarListing GetCalendars();
    const CalDavServerCalendar& GetCalendar(const QString& href);
    /// Asks for the calendar's properties again, as after a refusal that may come from rights that have changed. What
    /// `GetCalendar` gave for it before is no longer valid.
    const CalDavServerCalendar& ReadCalendarAgain(const QString& href);

private:
    /// The principal found when the address does not announce CalDAV; throws when none is.
    DavCommon::Home FindHomeElsewhere(const QUrl& start) const;

    DavCommon common_;
    DavCommon::Home home_;
    std::map<QString, CalDavServerCalendar> cachedCalendars_;
};

} // namespace Brevant::Dav
