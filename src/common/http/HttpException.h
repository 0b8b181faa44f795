#pragma once

#include "common/errors/Exception.h"
#include "common/http/HttpTypes.h"

#include <QStringList>

namespace Brevant {

/// A request that failed: either no answer came, and there is no status, or the answer was no success.
struct HttpException : Exception
{
    using Exception::Exception;

    bool HasHttpStatusCode(HttpStatusCode status) const { return StatusCode == status; }

    /// Copies request and answer, with secrets masked, into the details for the error report.
    void AddReportData();

    QString RequestUrl;
    QString HttpMethod;
    std::optional<QString> RequestContent;

    std::optional<HttpStatusCode> StatusCode;
    QString ReasonPhrase;
    QString ResponseContent;
    HttpHeaders ResponseHeaders;
    /// As the server wrote it, so it may be relative.
    std::optional<QString> Location;
    /// One text for each challenge, in the server's order.
    QStringList WwwAuthenticate;
};

/// A plain http address refused, with nothing sent, while the setting "HttpsOnly" is on.
struct InsecureAddressException : Exception
{
    using Exception::Exception;
};

} // namespace Brevant
