#include "common/http/JsonHttpWebRequest.h"

#include "common/http/CalendarHttpClient.h"
#include "common/logging/Logger.h"

namespace Brevant::JsonHttpWebRequest {

QString Execute(std::stop_token stop, const QString& url, const std::optional<QString>& authorizationHeaderToken,
                const QString& method, const QString& contentType, const std::optional<QString>& requestData,
                const HttpHeaders& requestHeaders)
{
    Logger::LogDebug(Module::Network, "URL request " + method + ": " + url.section('?', 0, 0));
    CalendarHttpClient client(contentType);
    client.AuthorizationHeaderToken = authorizationHeaderToken;
    client.RequestHeaders = requestHeaders;
    return client.ExecuteRequest(std::move(stop), url, method, requestData).ResponseContent;
}

QString Execute(std::stop_token stop, const QString& url, const QString& method, const QString& contentType,
                const std::optional<QString>& requestData)
{
    return Execute(std::move(stop), url, std::nullopt, method, contentType, requestData, {});
}

} // namespace Brevant::JsonHttpWebRequest
