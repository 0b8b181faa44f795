/*
 * Sends XML text as `text/xml` through a client built for that one call, and logs the body that
 * comes back.
 */
#include "common/http/XmlHttpWebRequest.h"

#include "common/http/CalendarHttpClient.h"
#include "common/logging/Logger.h"

namespace Brevant::XmlHttpWebRequest {

QString ExecuteText(std::stop_token stop, const QString& url, const QString& method,
                    const std::optional<HttpCredential>& credential, const QString& xml)
{
    const auto response = CalendarHttpClient("text/xml", credential).ExecuteRequest(std::move(stop), url, method, xml);
    // Reached only when the request did not throw.
    Logger::LogDebug(Module::Network, response.ResponseContent);
    return response.ResponseContent;
}

} // namespace Brevant::XmlHttpWebRequest
