#include "ui/accounts/connect/ConnectAdvice.h"

#include "common/http/HttpException.h"
#include "common/http/HttpTransport.h"
#include "common/text/Localizer.h"
#include "dav/DavException.h"
#include "formats/lines/ParseException.h"

namespace Brevant {
namespace {

using enum AccountAuthorizationMode;

/// The error or the first of its causes that is a `T`.
template <class T>
const T* FindCause(const std::exception_ptr& error)
{
    if (const T* match = ErrorAs<T>(error))
        return match;
    const Exception* wrapper = ErrorAs<Exception>(error);
    return wrapper ? FindCause<T>(wrapper->InnerException()) : nullptr;
}

QString AdviseOnRefusal(AccountAuthorizationMode mode)
{
    return mode == WebCal ? Localizer::GetString("AdviceFeedIsPrivate") : Localizer::GetString("AdviceCredentials");
}

QString AdviseOnAddress(AccountAuthorizationMode mode)
{
    switch (mode) {
    case WebCal: return Localizer::GetString("AdviceNoFeed");
    case CaldavUsernamePassword: return {};
    default: return Localizer::GetString("AdviceNoCalendarServer");
    }
}

QString AdviseOnAnswer(HttpStatusCode status, AccountAuthorizationMode mode)
{
    if (static_cast<int>(status) >= 500 && static_cast<int>(status) != 501)
        return Localizer::GetString("AdviceServerError");
    const bool isRefusal = status == HttpStatusCode::Unauthorized || status == HttpStatusCode::Forbidden;
    return isRefusal ? AdviseOnRefusal(mode) : AdviseOnAddress(mode);
}

} // namespace

bool IsRefusedBeforeSending(const std::exception_ptr& error)
{
    return FindCause<InsecureAddressException>(error) != nullptr;
}

QString GetConnectAdvice(const std::exception_ptr& error, AccountAuthorizationMode mode)
{
    if (IsRefusedBeforeSending(error))
        return Localizer::GetString("AdviceHttpsOnly");
    if (FindCause<HttpTransport::CertificateException>(error))
        return Localizer::GetString("AdviceCertificate");
    if (FindCause<HttpTransport::TransportException>(error))
        return Localizer::GetString("AdviceUnreachable");
    // The user of a sign-in page has typed nothing of ours that could be wrong.
    if (mode == OAuth || mode == OAuthSecure)
        return {};
    if (const auto* refusal = FindCause<AccountAuthorizationException>(error))
        return refusal->ErrorCode == AccountAuthorizationErrorCode::Unknown ? AdviseOnRefusal(mode) : QString();
    if (const auto* answer = FindCause<HttpException>(error); answer && answer->StatusCode)
        return AdviseOnAnswer(*answer->StatusCode, mode);
    if (FindCause<Dav::DavException>(error) || FindCause<ParseException>(error))
        return AdviseOnAddress(mode);
    return {};
}

} // namespace Brevant
