#pragma once

#include "common/errors/Exception.h"
#include "common/http/HttpTypes.h"

#include <functional>

// The vocabulary in which every provider reports failure, so that the rest of the application can react by kind.
namespace Brevant {

enum class AccountAuthorizationErrorCode {
    Unknown = 0,
    AccountDisabled = 1,
    PasswordChangeRequired = 2,
    PasswordExpired = 3,
    TokenInvalid = 4,
    DigestNotSupported = 5,
};

/// The service refuses the credentials: the user has to reconnect the account.
class AccountAuthorizationException : public Exception
{
public:
    AccountAuthorizationException(AccountAuthorizationErrorCode errorCode, QString message,
                                  std::exception_ptr inner = nullptr);

    /// For an account without the password, address or token that its service needs.
    static AccountAuthorizationException InformationMissing();
    /// For an answer with status 401; `unauthorized` holds the `HttpException`.
    static AccountAuthorizationException Unauthorized(const std::exception_ptr& unauthorized);

    AccountAuthorizationErrorCode ErrorCode;
};

/// A request that failed, with what was asked and answered. Tokens and passwords in it are masked.
class AccountRequestException : public Exception
{
public:
    AccountRequestException(QString message, QString httpMethod, const QString& requestUrl, const QString& requestData,
                            const QString& responseData, std::exception_ptr inner = nullptr);

    /// Whether the cause is an `HttpException` with that status.
    bool HasHttpStatusCode(HttpStatusCode httpStatusCode) const;
    QString ToString() const override;

    QString RequestType;
    QString RequestUrl;
    QString RequestData;
    QString ResponseData;
    /// The appointment, list or task that was being sent; the synchronisation fills it in.
    QString AppointmentData;
};

/// The account's address cannot lead to a service.
struct AccountConnectionException : Exception
{
    using Exception::Exception;
};

struct AccountMailBlockedException : Exception
{
    using Exception::Exception;
};

/// A sign-in that could not start, or that the service or the user refused.
struct AccountOAuthConnectException : Exception
{
    explicit AccountOAuthConnectException(QString message) : Exception(std::move(message)) {}
    AccountOAuthConnectException(const QString& message, const QString& code) : Exception(code + ": " + message) {}
};

/// The credentials are those of another user than the account's.
struct AccountSecurityInfoException : Exception
{
    using Exception::Exception;
};

/// This refusal of a push subscription and the next count as success.
struct AccountSubscriptionAlreadyExistsException : Exception
{
    using Exception::Exception;
};

struct AccountSubscriptionNotSupportedException : Exception
{
    using Exception::Exception;
};

/// Runs a deletion at a service. What is gone already (404) counts as deleted.
void IgnoreNotFound(const std::function<void()>& request);

/// Runs a request about one item. When it fails, the error gets the item's stored form as its `AppointmentData`.
void WithAppointmentData(const std::function<QString()>& storedForm, const std::function<void()>& request);

} // namespace Brevant
