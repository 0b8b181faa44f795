#pragma once

#include "common/serialization/EnumNames.h"

#include <QString>
#include <QUrl>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Brevant {

/// Methods are texts, since WebDAV adds its own.
namespace HttpMethod {
inline constexpr auto Get = "GET";
inline constexpr auto Post = "POST";
inline constexpr auto Put = "PUT";
inline constexpr auto Patch = "PATCH";
inline constexpr auto Delete = "DELETE";
inline constexpr auto Options = "OPTIONS";
} // namespace HttpMethod

/// The statuses that have a name here; a value may hold any other number.
enum class HttpStatusCode {
    OK = 200,
    Created = 201,
    NoContent = 204,
    MultiStatus = 207,
    MovedPermanently = 301,
    Found = 302,
    SeeOther = 303,
    NotModified = 304,
    TemporaryRedirect = 307,
    PermanentRedirect = 308,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    PreconditionFailed = 412,
    PayloadTooLarge = 413,
    UnsupportedMediaType = 415,
    UnprocessableContent = 422,
    TooManyRequests = 429,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
};
QUILLON_ENUM_NAMES(HttpStatusCode, OK, Created, NoContent, MultiStatus, MovedPermanently, Found, SeeOther, NotModified,
                   TemporaryRedirect, PermanentRedirect, BadRequest, Unauthorized, Forbidden, NotFound,
                   MethodNotAllowed, RequestTimeout, Conflict, Gone, PreconditionFailed, PayloadTooLarge,
                   UnsupportedMediaType, UnprocessableContent, TooManyRequests, InternalServerError, NotImplemented,
                   BadGateway, ServiceUnavailable, GatewayTimeout)

/// Header fields in the order in which they were added. Names are compared without case.
class HttpHeaders
{
public:
    using Field = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : fields_(fields) {}

    void Add(const QString& name, const QString& value);
    /// Replaces every field of that name.
    void Set(const QString& name, const QString& value);
    void Remove(const QString& name);

    bool Contains(const QString& name) const;
    /// The values of all fields of that name, joined by ", ".
    std::optional<QString> Get(const QString& name) const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<Field> fields_;
};

/// What a server is answered with when it asks who is there (Basic, Digest, NTLM or Negotiate).
struct HttpCredential
{
    QString UserName;
    QString Password;
    QString Domain = {};

    /// "domain\user", or the user name alone when there is no domain.
    QString QualifiedUserName() const;
};

/// A successful answer.
struct CalendarWebResponse
{
    QString ResponseContent;
    HttpHeaders ResponseHeaders;
    HttpStatusCode StatusCode = HttpStatusCode::OK;
    /// The address that gave the answer, after any redirects: a relative reference in it resolves against this one.
    QUrl Url = {};
};

} // namespace Brevant
