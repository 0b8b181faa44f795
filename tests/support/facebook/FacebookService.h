#pragma once

#include "common/settings/AccountSecurityInfo.h"
#include "support/base/TemporaryHome.h"
#include "support/http/LoopbackServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <map>

namespace Brevant {

/// The Graph interface for one user's events, with the relay. Its next-page links hold the token, as the real ones
/// do. Change it only between requests.
class FacebookService
{
public:
    /// Points the home's deployment settings at it, all but the relay's.
    explicit FacebookService(TemporaryHome& home);

    QJsonObject User{{"id", "10001"}, {"email", "ann@example.org"}};
    /// The events listed under each answer, such as "attending".
    std::map<QString, QJsonArray> Events;
    /// Pages hold no more than this, whatever the client asks for.
    int MaxPageSize = 100;
    /// The only token that is accepted.
    QString AccessToken = "fb-token-1";
    /// Sees each request first, and may answer it.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> Intercept;

    AccountSecurityInfo Credentials() const;
    QString Url(const QString& path = {}) const { return server_.Url(path); }
    /// The requests since the last call whose method and target hold the text. Targets lack the version's path.
    std::vector<HttpRequest> TakeRequests(const QString& part = {});

    /// An error as the service words it.
    static HttpResponse Error(int status, int code, const QString& message, const QString& type = "OAuthException");

private:
    HttpResponse Handle(const HttpRequest& request);
    HttpResponse ServeEvents(const HttpRequest& request, const QString& status) const;

    LoopbackServer server_;
};

/// Reads an object whose texts stand in single quotes.
QJsonObject FacebookJson(const QString& text);

} // namespace Brevant
