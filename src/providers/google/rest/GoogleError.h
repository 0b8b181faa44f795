#pragma once

#include "common/http/HttpException.h"
#include "common/serialization/Fields.h"

namespace Brevant::Google {

struct GoogleErrorDetail
{
    QString domain;
    QString location;
    QString locationType;
    QString message;
    /// What went wrong, for a program to read.
    QString reason;

    static void Describe(FieldList<GoogleErrorDetail>& field);
};

struct GoogleError
{
    /// The HTTP status.
    QString code;
    QString message;
    std::optional<std::vector<GoogleErrorDetail>> errors;

    static void Describe(FieldList<GoogleError>& field);
};

/// The body of a failed request.
struct GoogleErrorResponse
{
    std::optional<GoogleError> error;

    static void Describe(FieldList<GoogleErrorResponse>& field);
};

/// "message (code)", or empty for a body that is no error of Google's.
QString ReadGoogleError(const HttpException& failure);
/// The same, but a refused push channel throws the account exception that tells why.
QString ReadGoogleCalendarError(const HttpException& failure);

} // namespace Brevant::Google
