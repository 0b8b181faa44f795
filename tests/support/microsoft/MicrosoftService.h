#pragma once

#include "common/settings/AccountSecurityInfo.h"
#include "model/accounts/AccountType.h"
#include "support/base/TemporaryHome.h"
#include "support/http/JsonText.h"
#include "support/http/LoopbackServer.h"
#include "support/microsoft/Mailbox.h"

#include <QJsonArray>

namespace Brevant {

/// Graph or Outlook REST for one user with one calendar, together with the sign-in and the notification relay.
///
/// Tests read and write Graph's spelling whichever it is. On the wire it has its own, and refuses a key in the other.
/// Change it only between requests.
class MicrosoftService
{
public:
    static constexpr auto kRelayID = "0f8fad5b-d9cb-469f-a165-70867728950e";

    /// Points the home's deployment settings at it, all but the relay's.
    MicrosoftService(AccountType type, TemporaryHome& home);

    Brevant::Mailbox Mailbox;
    /// In Graph's spelling.
    QJsonObject User{{"id", "u1"}, {"displayName", "Ann Lee"}, {"mail", "ann@example.org"}};
    QJsonArray Calendars{QJsonObject{{"id", "AQMk+1="}, {"name", "Calendar"}, {"canEdit", true}}};
    /// Pages hold no more than this, whatever the client prefers.
    int MaxPageSize = 1000;
    /// The only one that is accepted, and what the token endpoint hands out.
    QString AccessToken = "access-1";
    /// Sees each request first, and may answer it.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> Intercept;

    AccountSecurityInfo Credentials() const;
    /// Answers 410 to every change cursor that was handed out so far.
    void ForgetCursors() { ++generation_; }
    /// Gives this answer to every request whose method and target, joined by a blank, hold the text.
    void Answer(const QString& part, const HttpResponse& response);

    QString Url(const QString& path = {}) const { return server_.Url(path); }
    /// The requests since the last call whose method and target hold the text. Targets lack the API's own path.
    std::vector<HttpRequest> TakeRequests(const QString& part = {});
    /// The body of a request in Graph's spelling.
    QJsonObject BodyOf(const HttpRequest& request) const;

private:
    HttpResponse Handle(const HttpRequest& request);
    HttpResponse HandleItems(const HttpRequest& request, const QString& path);
    HttpResponse ServeFeed(const HttpRequest& request, const QString& folder) const;
    QJsonObject ToWire(const Mailbox::Entry& entry) const;
    HttpResponse Reply(const QString& folder, const QJsonObject& item, int status = 200) const;

    const bool isGraph_;
    const QString apiPath_;
    int generation_ = 0;
    LoopbackServer server_;
};

} // namespace Brevant
