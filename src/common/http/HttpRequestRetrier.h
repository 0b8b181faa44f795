#pragma once

#include "common/http/HttpTransport.h"

/// Tries again when a connection cannot be established, and notes in the usage report when a server
/// becomes unreachable and when it is back.
namespace Brevant::HttpRequestRetrier {

/// As `HttpTransport::Send`, with up to three attempts to connect.
HttpTransport::Response ExecuteRequest(const HttpTransport::Request& request, const std::stop_token& stop);

void SetPause(std::chrono::milliseconds pause);

} // namespace Brevant::HttpRequestRetrier
