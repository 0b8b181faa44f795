#pragma once

#include "common/http/HttpException.h"
#include "common/http/HttpTypes.h"

#include <stop_token>

/// One request with a text body, answered with the response's text. Blocks and fails as
/// `CalendarHttpClient` does.
namespace Brevant::JsonHttpWebRequest {

QString Execute(std::stop_token stop, const QString& url, const std::optional<QString>& authorizationHeaderToken,
                const QString& method, const QString& contentType, const std::optional<QString>& requestData,
                const HttpHeaders& requestHeaders);

QString Execute(std::stop_token stop, const QString& url, const QString& method, const QString& contentType = {},
                const std::optional<QString>& requestData = std::nullopt);

} // namespace Brevant::JsonHttpWebRequest
