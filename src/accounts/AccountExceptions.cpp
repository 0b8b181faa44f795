#include "accounts/AccountExceptions.h"

#include "common/http/HttpException.h"
#include "common/logging/Secrets.h"
#include "common/text/Localizer.h"

namespace Brevant {
namespace {

QString RemoveAccessToken(const QString& url)
{
    constexpr QLatin1String kAccessTokenParam("access_token=");
    const qsizetype position = url.indexOf(kAccessTokenParam, 0, Qt::CaseInsensitive);
    return position < 0 ? url : url.left(position + kAccessTokenParam.size()).leftJustified(url.size(), '*');
}

} // namespace

AccountAuthorizationException::AccountAuthorizationException(AccountAuthorizationErrorCode errorCode, QString message,
                                                             std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)), ErrorCode(errorCode)
{
}

AccountAuthorizationException AccountAuthorizationException::InformationMissing()
{
    return {AccountAuthorizationErrorCode::Unknown, Localizer::GetString("AuthorizationInformationMissing")};
}

AccountAuthorizationException AccountAuthorizationException::Unauthorized(const std::exception_ptr& unauthorized)
{
    const auto* answer = ErrorAs<HttpException>(unauthorized);
    const bool hasReason = answer && !answer->ReasonPhrase.isEmpty();
    return {AccountAuthorizationErrorCode::Unknown, hasReason ? answer->ReasonPhrase : "Unauthorized (no reason given)",
            unauthorized};
}

AccountRequestException::AccountRequestException(QString message, QString httpMethod, const QString& requestUrl,
                                                 const QString& requestData, const QString& responseData,
                                                 std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)),
      RequestType(std::move(httpMethod)),
      RequestUrl(RemoveAccessToken(requestUrl)),
      RequestData(MaskSecrets(requestData)),
      ResponseData(MaskSecrets(responseData))
{
    AddData("RequestUrl", RequestUrl);
    AddData("RequestType", RequestType);
    AddData("ResponseData", ResponseData);
}

bool AccountRequestException::HasHttpStatusCode(HttpStatusCode httpStatusCode) const
{
    const auto* answer = ErrorAs<HttpException>(InnerException());
    return answer && answer->HasHttpStatusCode(httpStatusCode);
}

QString AccountRequestException::ToString() const
{
    const std::pair<const char*, const QString&> details[] = {
        {"RequestType", RequestType},   {"RequestUrl", RequestUrl},           {"RequestData", RequestData},
        {"ResponseData", ResponseData}, {"AppointmentData", AppointmentData},
    };
    QString text = Exception::ToString();
    for (const auto& [name, value] : details) {
        if (!value.isEmpty())
            text += '\n' + QString(name) + ": " + value;
    }
    return text;
}

void IgnoreNotFound(const std::function<void()>& request)
{
    try {
        request();
    } catch (const AccountRequestException& error) {
        if (!error.HasHttpStatusCode(HttpStatusCode::NotFound))
            throw;
    }
}

void WithAppointmentData(const std::function<QString()>& storedForm, const std::function<void()>& request)
{
    try {
        request();
    } catch (AccountRequestException& error) {
        error.AppointmentData = storedForm();
        throw;
    }
}

} // namespace Brevant
