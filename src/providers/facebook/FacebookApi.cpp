/*
 * Reads the user and the events from the Graph interface, and turns the service's error replies
 * into exceptions or readable text. GetEvents asks for one answer's list, follows the page links
 * to the end and marks each event with that answer. HandleProviderResponseErrorContent separates
 * errors that a new sign-in can cure from the rest.
 */
#include "providers/facebook/FacebookApi.h"

#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "platform/DeploymentSettings.h"

namespace Brevant::Facebook {
namespace {

constexpr int kPageSize = 100;

/// The token has expired or been revoked, or the user has taken back a permission.
bool AsksForSignIn(int code)
{
    // Both ends of the range count: 201 and 298 ask for a sign-in, 200 and 299 do not.
    return code == 190 || code == 102 || (code >= 201 && code <= 298);
}

} // namespace

FacebookApi::FacebookApi(std::stop_token cancel, std::shared_ptr<IOAuthToken> token)
    : OAuthJsonBase(std::move(cancel), std::move(token), DeploymentSettings::GetUrl("Facebook/GraphUrl", "/v6.0"),
                    TokenPlace::QueryParameter)
{
}

User FacebookApi::GetCurrentUser() const
{
    return GetData<User>("/me?fields=email");
}

std::vector<Event> FacebookApi::GetEvents(DateTime maxHistory, RSVPstatus rsvpStatus) const
{
    const qint64 since = ToUnixTimestamp(maxHistory);
    const qint64 until = ToUnixTimestamp(Clock::UtcNow().AddYears(2));
    // The answer's enum name becomes part of the path, so renaming an RSVPstatus value changes the
    // request.
    EventsResponse page = GetData<EventsResponse>(
        QString("/me/events/%1?fields=id,name,start_time,end_time,timezone,place,updated_time,event_times"
                "&since=%2&until=%3&limit=%4")
            .arg(EnumName(rsvpStatus))
            .arg(since)
            .arg(until)
            .arg(kPageSize));

    std::vector<Event> events = std::move(page.data);
    // Ends at a page without paging or with an empty next link. The counter turns a chain of links
    // that never ends into an exception, so the caller never gets a partial list.
    for (int nextPages = 0; page.paging && !page.paging->next.isEmpty(); ++nextPages) {
        page = GetDataRaw<EventsResponse>(page.paging->next);
        std::ranges::move(page.data, std::back_inserter(events));
        if (nextPages > kMaxNextPages)
            throw Exception(QString("Infinite loop, count=%1, limit=%2").arg(nextPages).arg(kMaxNextPages));
    }
    for (Event& event : events)
        event.RsvpStatus = rsvpStatus;
    return events;
}

QString FacebookApi::HandleProviderResponseErrorContent(const HttpException& error) const
{
    const auto reported = JsonUtility::DecodeJson<FacebookErrorResponse>(error.ResponseContent).error;
    if (!reported)
        return {};
    if (AsksForSignIn(reported->code)) {
        throw AccountAuthorizationException(AccountAuthorizationErrorCode::Unknown, reported->message,
                                            std::make_exception_ptr(error));
    }
    const QString subcode = reported->error_subcode ? QString::number(*reported->error_subcode) : QString();
    // A message "Bad" with code 100, type "X" and no subcode reads "Bad (100, X, )".
    return QString("%1 (%2, %3, %4)")
        .arg(reported->message.isEmpty() ? "No FB error" : reported->message, QString::number(reported->code),
             reported->type, subcode);
}

} // namespace Brevant::Facebook
