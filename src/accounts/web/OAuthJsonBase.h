#pragma once

#include "accounts/AccountExceptions.h"
#include "accounts/web/OAuth2.h"
#include "common/http/HttpException.h"
#include "common/serialization/JsonUtility.h"

namespace Brevant {

/// The base of every JSON REST client. It adds the access token, refreshes that once when the service answers 401, and
/// turns each failure into an `AccountAuthorizationException` or an `AccountRequestException`; cancellation passes.
///
/// A `param` is a path with its query, to follow the base address. `Result` may be `void` to ignore the answer.
class OAuthJsonBase
{
public:
    enum class TokenPlace { AuthorizationHeader, QueryParameter };

    virtual ~OAuthJsonBase() = default;

    /// An id made safe for a path. Only what would change the path is encoded, since services want "=" and "+" raw.
    static QString EscapeId(const QString& id);

protected:
    OAuthJsonBase(std::stop_token cancel, std::shared_ptr<IOAuthToken> token, QString baseApiUrl,
                  TokenPlace tokenPlace = TokenPlace::AuthorizationHeader);

    /// The message in a failed request's non-empty body; empty when it holds none. A body that cannot be decoded counts
    /// as that, so decode it without care. It may throw a more telling account exception instead.
    virtual QString HandleProviderResponseErrorContent(const HttpException& error) const = 0;

    const QString& BaseApiUrl() const { return baseApiUrl_; }
    const std::stop_token& CancellationToken() const { return cancel_; }

    template <class Result>
    Result GetData(const QString& param, const HttpHeaders& headers = {}) const
    {
        return ExecuteRequest<Result>({HttpMethod::Get, baseApiUrl_ + param, std::nullopt, headers});
    }

    template <class Result, class Body>
    Result PostData(const QString& param, const Body& body, const HttpHeaders& headers = {}) const
    {
        return ExecuteRequest<Result>({HttpMethod::Post, baseApiUrl_ + param, JsonUtility::EncodeJson(body), headers});
    }

    template <class Result, class Body>
    Result PutData(const QString& param, const Body& body, const HttpHeaders& headers = {}) const
    {
        return ExecuteRequest<Result>({HttpMethod::Put, baseApiUrl_ + param, JsonUtility::EncodeJson(body), headers});
    }

    template <class Result, class Body>
    Result PatchData(const QString& param, const Body& body, const HttpHeaders& headers = {}) const
    {
        return ExecuteRequest<Result>({HttpMethod::Patch, baseApiUrl_ + param, JsonUtility::EncodeJson(body), headers});
    }

    void DeleteData(const QString& param) const { ExecuteRequest<void>({HttpMethod::Delete, baseApiUrl_ + param}); }

    /// Follows a next-page or delta link. One that leaves the scheme, host or port of the base address is refused.
    template <class Result>
    Result ExecuteGetLink(const QString& url, const HttpHeaders& headers = {}) const
    {
        return ExecuteRequest<Result>({HttpMethod::Get, CheckedLink(url), std::nullopt, headers});
    }

    /// The same for a link that holds its own token: none is added, and none refreshed.
    template <class Result>
    Result GetDataRaw(const QString& url) const
    {
        return ExecuteRequest<Result>({.Method = HttpMethod::Get, .Url = CheckedLink(url), .AddsToken = false});
    }

    /// For what the functions above do not cover, such as another API of the same service.
    struct Request
    {
        QString Method;
        QString Url;
        std::optional<QString> Json;
        HttpHeaders Headers;
        bool AddsToken = true;
    };

    template <class Result>
    Result ExecuteRequest(const Request& request) const
    {
        if constexpr (std::is_void_v<Result>) {
            Execute(request, nullptr, nullptr);
        } else {
            Result result{};
            Execute(request, &ShapeOf<Result>(), &result);
            return result;
        }
    }

private:
    void Execute(const Request& request, const Shape* shape, void* result, bool refreshAllowed = true) const;
    QString MessageFor(const HttpException& error) const;
    QString CheckedLink(const QString& url) const;

    std::stop_token cancel_;
    std::shared_ptr<IOAuthToken> token_;
    QString baseApiUrl_;
    TokenPlace tokenPlace_;
};

} // namespace Brevant
