#include "providers/google/rest/GoogleApi.h"

#include "common/time/DateTimeExtensions.h"
#include "platform/DeploymentSettings.h"
#include "providers/google/rest/GoogleError.h"

#include <QUrl>

namespace Brevant::Google {
namespace {

QString Escaped(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

QString EventsOf(const QString& calendarId)
{
    return "/calendars/" + Escaped(calendarId) + "/events";
}

QString EventPath(const QString& calendarId, const QString& eventId)
{
    return EventsOf(calendarId) + '/' + Escaped(eventId);
}

/// Times in a query are sent in UTC.
QString QueryTime(DateTime time)
{
    return Escaped(ToUtcString(time));
}

} // namespace

GoogleApi::GoogleApi(std::stop_token cancel, std::shared_ptr<IOAuthToken> token)
    : OAuthJsonBase(std::move(cancel), std::move(token), DeploymentSettings::GetUrl("Google/ApiUrl", "/calendar/v3"))
{
}

User GoogleApi::GetCurrentUser() const
{
    return ExecuteRequest<User>({HttpMethod::Get, DeploymentSettings::GetUrl("Google/ApiUrl", "/oauth2/v1/userinfo")});
}

std::vector<Calendar> GoogleApi::GetCalendars() const
{
    // A long list comes in pages; the first page taken for all would delete the calendars of the others.
    std::vector<Calendar> calendars;
    QString pageToken;
    do {
        CalendarsResponse page = RequestGoogleData<CalendarsResponse>(
            "/users/me/calendarList" + (pageToken.isEmpty() ? QString() : "?pageToken=" + Escaped(pageToken)));
        std::ranges::move(page.items, std::back_inserter(calendars));
        pageToken = page.nextPageToken;
    } while (!pageToken.isEmpty());
    return calendars;
}

Calendar GoogleApi::InserCalendar(const Calendar& calendar) const
{
    return PostData<Calendar>("/users/me/calendarList", calendar);
}

EventsResponse GoogleApi::GetEvents(const QString& calendarId, int maxResults, std::optional<DateTime> updatedMin,
                                    std::optional<DateTime> timeMin, const QString& pageToken) const
{
    QString param =
        EventsOf(calendarId) +
        QString("?maxAttendees=20&maxResults=%1&orderBy=updated&showDeleted=true&showHiddenInvitations=true")
            .arg(maxResults);
    if (updatedMin)
        param += "&updatedMin=" + QueryTime(*updatedMin);
    if (timeMin)
        param += "&timeMin=" + QueryTime(*timeMin);
    if (!pageToken.isEmpty())
        param += "&pageToken=" + Escaped(pageToken);
    return RequestGoogleData<EventsResponse>(param);
}

Event GoogleApi::GetEvent(const QString& calendarId, const QString& eventId) const
{
    return RequestGoogleData<Event>(EventPath(calendarId, eventId));
}

EventsResponse GoogleApi::GetEventInstance(const QString& calendarId, const QString& eventId, DateTime originalStart,
                                           bool originalIsAllDay) const
{
    const QString start = originalIsAllDay ? Escaped(originalStart.ToString(QString(EventDateTime::DateFormat)))
                                           : QueryTime(originalStart);
    return RequestGoogleData<EventsResponse>(EventPath(calendarId, eventId) + "/instances?originalStart=" + start);
}

Event GoogleApi::AddEvent(const QString& calendarId, const Event& event) const
{
    return PostData<Event>(EventsOf(calendarId) + "?sendNotifications=true", event);
}

Event GoogleApi::PatchEvent(const QString& calendarId, const Google::PatchEvent& patch) const
{
    return PatchData<Event>(EventPath(calendarId, patch.id) + "?sendNotifications=true", patch);
}

void GoogleApi::DeleteEvent(const QString& calendarId, const QString& eventId) const
{
    try {
        DeleteData(EventPath(calendarId, eventId) + "?sendNotifications=true");
    } catch (const AccountRequestException& error) {
        if (!error.HasHttpStatusCode(HttpStatusCode::Gone) && !error.HasHttpStatusCode(HttpStatusCode::NotFound))
            throw;
    }
}

WatchResponse GoogleApi::WatchCalendar(const QString& calendarId, const Watch& watch) const
{
    return PostData<WatchResponse>(EventsOf(calendarId) + "/watch", watch);
}

void GoogleApi::StopChannel(const Stop& channel) const
{
    PostData<void>("/channels/stop", channel);
}

ConnectionsResponse GoogleApi::GetContacts(int pageSize, const QString& syncToken, const QString& pageToken) const
{
    QString url = DeploymentSettings::GetUrl("Google/PeopleUrl", "/v1/people/me") +
                  "/connections?sources=READ_SOURCE_TYPE_CONTACT" + QString("&pageSize=%1").arg(pageSize) +
                  "&personFields=metadata%2Cnames%2Cbirthdays%2CemailAddresses";
    url += syncToken.isEmpty() ? QString("&requestSyncToken=true") : "&syncToken=" + Escaped(syncToken);
    if (!pageToken.isEmpty())
        url += "&pageToken=" + Escaped(pageToken);
    return ExecuteRequest<ConnectionsResponse>({HttpMethod::Get, url});
}

QString GoogleApi::HandleProviderResponseErrorContent(const HttpException& error) const
{
    return ReadGoogleCalendarError(error);
}

} // namespace Brevant::Google
