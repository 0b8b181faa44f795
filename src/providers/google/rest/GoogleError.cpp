#include "providers/google/rest/GoogleError.h"

#include "accounts/AccountExceptions.h"
#include "common/serialization/JsonUtility.h"

namespace Brevant::Google {
namespace {

bool HasReason(const GoogleError& error, const char* reason)
{
    return error.errors && std::ranges::any_of(*error.errors, [&](const GoogleErrorDetail& detail) {
               return detail.reason.compare(QLatin1String(reason), Qt::CaseInsensitive) == 0;
           });
}

std::optional<GoogleError> Decode(const HttpException& failure)
{
    return JsonUtility::DecodeJson<GoogleErrorResponse>(failure.ResponseContent).error;
}

QString MessageOf(const GoogleError& error)
{
    return QString("%1 (%2)").arg(error.message, error.code);
}

} // namespace

void GoogleErrorDetail::Describe(FieldList<GoogleErrorDetail>& field)
{
    field("domain", &GoogleErrorDetail::domain);
    field("location", &GoogleErrorDetail::location);
    field("locationType", &GoogleErrorDetail::locationType);
    field("message", &GoogleErrorDetail::message);
    field("reason", &GoogleErrorDetail::reason);
}

void GoogleError::Describe(FieldList<GoogleError>& field)
{
    field("code", &GoogleError::code);
    field("message", &GoogleError::message);
    field("errors", &GoogleError::errors);
}

void GoogleErrorResponse::Describe(FieldList<GoogleErrorResponse>& field)
{
    field("error", &GoogleErrorResponse::error);
}

QString ReadGoogleError(const HttpException& failure)
{
    const auto error = Decode(failure);
    return error ? MessageOf(*error) : QString();
}

QString ReadGoogleCalendarError(const HttpException& failure)
{
    const auto error = Decode(failure);
    if (!error)
        return {};
    if (HasReason(*error, "channelIdNotUnique"))
        throw AccountSubscriptionAlreadyExistsException("Google channel already exists");
    if (HasReason(*error, "pushNotSupportedForRequestedResource"))
        throw AccountSubscriptionNotSupportedException("Google Push notifications are not supported by this resource.");
    return MessageOf(*error);
}

} // namespace Brevant::Google
