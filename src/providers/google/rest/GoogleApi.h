#pragma once

#include "accounts/web/OAuthJsonBase.h"
#include "providers/google/records/Calendar.h"
#include "providers/google/records/Channel.h"
#include "providers/google/records/Person.h"

namespace Brevant::Google {

/// The calendar, user information and people interfaces for one signed-in user. An account makes one for each hook.
class GoogleApi final : public OAuthJsonBase
{
public:
    GoogleApi(std::stop_token cancel, std::shared_ptr<IOAuthToken> token);

    User GetCurrentUser() const;

    std::vector<Calendar> GetCalendars() const;
    Calendar InserCalendar(const Calendar& calendar) const;

    /// Ordered by their last change, the cancelled ones included. Without `updatedMin` and `timeMin` it lists all.
    EventsResponse GetEvents(const QString& calendarId, int maxResults, std::optional<DateTime> updatedMin,
                             std::optional<DateTime> timeMin, const QString& pageToken) const;
    Event GetEvent(const QString& calendarId, const QString& eventId) const;
    /// The occurrence of a series that starts then in the unchanged series.
    EventsResponse GetEventInstance(const QString& calendarId, const QString& eventId, DateTime originalStart,
                                    bool originalIsAllDay) const;
    Event AddEvent(const QString& calendarId, const Event& event) const;
    Event PatchEvent(const QString& calendarId, const Google::PatchEvent& patch) const;
    /// An event that is gone already counts as deleted.
    void DeleteEvent(const QString& calendarId, const QString& eventId) const;

    /// A channel id that is in use, or a calendar without push, is an account exception of its own.
    WatchResponse WatchCalendar(const QString& calendarId, const Watch& watch) const;
    void StopChannel(const Stop& channel) const;

    /// Without a sync token it asks for one.
    ConnectionsResponse GetContacts(int pageSize, const QString& syncToken, const QString& pageToken) const;

private:
    QString HandleProviderResponseErrorContent(const HttpException& error) const override;

    template <class Record>
    Record RequestGoogleData(const QString& param) const
    {
        return GetData<Record>(param);
    }
};

} // namespace Brevant::Google
