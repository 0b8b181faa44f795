#pragma once

#include "common/http/HttpException.h"
#include "common/http/HttpTypes.h"
#include "common/serialization/Serializers.h"

#include <stop_token>

/// One request with an XML body. Blocks and fails as `CalendarHttpClient` does.
namespace Brevant::XmlHttpWebRequest {

QString ExecuteText(std::stop_token stop, const QString& url, const QString& method,
                    const std::optional<HttpCredential>& credential, const QString& xml);

/// Throws `FormatException` when the answer is not a `Response`.
template <class Response, class Request>
Response Execute(std::stop_token stop, const QString& url, const QString& method,
                 const std::optional<HttpCredential>& credential, const Request& request)
{
    return Serializers::DeserializeXml<Response>(
        ExecuteText(std::move(stop), url, method, credential, Serializers::SerializeXmlElement(request)));
}

} // namespace Brevant::XmlHttpWebRequest
