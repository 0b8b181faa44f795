#pragma once

#include "common/http/HttpTypes.h"

#include <QUrl>
#include <memory>
#include <optional>
#include <stop_token>

namespace Brevant {
class IOAuthToken;
struct HttpException;
} // namespace Brevant

namespace Brevant::Dav {

struct DavRequest
{
    QUrl Url;
    QString Method;
    HttpHeaders Headers = {};
    QString ContentType = {};
    std::optional<QString> Content = {};
};

/// Whether an address that a server has named may be given the credentials of the account at `accountUrl`: it lies in
/// the same registrable domain, since services spread their users over hosts, and is no less secure.
bool MayReceiveCredentials(const QUrl& url, const QUrl& accountUrl);

/// Sends an account's requests with its credentials. It follows redirects itself, so that method and body survive them
/// and the credentials go only where they may.
class DavConnection
{
public:
    virtual ~DavConnection() = default;

    /// The address at which discovery starts.
    const QUrl& AccountUrl() const { return accountUrl_; }

    /// Throws `AccountAuthorizationException` or `DavAccountRequestException`; a cancellation passes unchanged.
    CalendarWebResponse Request(DavRequest request);

protected:
    DavConnection(std::stop_token cancel, QUrl accountUrl);

    const std::stop_token cancel_;

private:
    virtual QString Authorization() const = 0;
    /// Meets a request's first 401: either renews the credentials for one more attempt, or throws.
    virtual void OnUnauthorized(const HttpException& refusal) = 0;

    CalendarWebResponse Send(const DavRequest& request) const;

    const QUrl accountUrl_;
};

/// Signs in with HTTP Basic.
class DavBasicConnection final : public DavConnection
{
public:
    DavBasicConnection(std::stop_token cancel, QUrl accountUrl, const QString& username, const QString& password);

private:
    QString Authorization() const override { return authorization_; }
    void OnUnauthorized(const HttpException& refusal) override;

    const QString authorization_;
};

/// Signs in with an OAuth 2.0 bearer token, which it refreshes when it is refused.
class DavGoogleConnection final : public DavConnection
{
public:
    DavGoogleConnection(std::stop_token cancel, QUrl accountUrl, std::shared_ptr<IOAuthToken> token);

private:
    QString Authorization() const override;
    void OnUnauthorized(const HttpException& refusal) override;

    const std::shared_ptr<IOAuthToken> token_;
};

} // namespace Brevant::Dav
