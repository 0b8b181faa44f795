#include "common/http/HttpRequestRetrier.h"

#include "common/async/Pause.h"
#include "common/logging/Logger.h"
#include "common/logging/QuillonAnalytics.h"
#include "platform/DeploymentSettings.h"

#include <atomic>
#include <mutex>
#include <set>

namespace Brevant::HttpRequestRetrier {
namespace {

using namespace std::chrono_literals;

constexpr int kAttempts = 3;
constexpr auto kProbeTimeout = 5s;

std::atomic<std::chrono::milliseconds> pauseBetweenAttempts = 1000ms;

std::mutex unreachableMutex;
std::set<QString> unreachableHosts;

/// True when this is news.
bool MarkReachable(const QString& host, bool reachable)
{
    const std::scoped_lock lock(unreachableMutex);
    return reachable ? unreachableHosts.erase(host) > 0 : unreachableHosts.insert(host).second;
}

void TrackEvent(AnalyticsEventAction action, const QString& host)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Synchronisation, action, host);
}

/// Whether another server can be reached, which clears the network of the blame.
bool TryTestRequest(const std::stop_token& stop)
{
    const HttpTransport::Request probe{.Url = QUrl(DeploymentSettings::Get("Network/ProbeUrl")),
                                       .Method = HttpMethod::Get,
                                       .ConnectTimeout = kProbeTimeout,
                                       .StallTimeout = kProbeTimeout};
    try {
        return !probe.Url.isEmpty() && HttpTransport::Send(probe, stop).IsSuccess();
    } catch (const HttpTransport::TransportException&) {
        return false;
    }
}

void DoDiagnosticsOnError(const QString& host, const std::stop_token& stop)
{
    using enum AnalyticsEventAction;
    if (MarkReachable(host, false))
        TrackEvent(TryTestRequest(stop) ? ErrorConnectionNotEstablished : ErrorConnectionNotEstablishedAndTestFailed,
                   host);
}

void DoDiagnosticsOnSuccess(const QString& host)
{
    if (MarkReachable(host, true))
        TrackEvent(AnalyticsEventAction::ErrorConnectionNotEstablishedRecovered, host);
}

} // namespace

HttpTransport::Response ExecuteRequest(const HttpTransport::Request& request, const std::stop_token& stop)
{
    for (int attempt = 1;; ++attempt) {
        try {
            auto response = HttpTransport::Send(request, stop);
            DoDiagnosticsOnSuccess(request.Url.host());
            return response;
        } catch (const HttpTransport::ConnectException& error) {
            Logger::LogDebug(Module::Network, QString("Attempt %1 failed: %2").arg(attempt).arg(error.Message()));
            if (attempt == kAttempts) {
                DoDiagnosticsOnError(request.Url.host(), stop);
                throw;
            }
        }
        Pause(pauseBetweenAttempts, stop);
    }
}

void SetPause(std::chrono::milliseconds pause)
{
    pauseBetweenAttempts = pause;
}

} // namespace Brevant::HttpRequestRetrier
