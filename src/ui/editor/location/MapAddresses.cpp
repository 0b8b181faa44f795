#include "ui/editor/location/MapAddresses.h"

#include "common/web/BingMapsClient.h"
#include "common/web/UrlParam.h"
#include "platform/DeploymentSettings.h"
#include "platform/Launcher.h"

namespace Brevant::MapAddresses {
namespace {

QString OnWebMap(const QString& query)
{
    return DeploymentSettings::GetUrl("Maps/WebMapUrl", "/?" + query);
}

QString Escaped(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

/// "latitude,longitude"
std::optional<QString> FindCoordinates(const QString& location)
{
    const BingMapsClient::Response response = BingMapsClient::FindLocation(location);
    if (response.resourceSets.empty() || response.resourceSets.front().resources.empty())
        return std::nullopt;
    const auto& points = response.resourceSets.front().resources.front().geocodePoints;
    if (points.empty() || points.front().coordinates.size() < 2)
        return std::nullopt;
    return QString::number(points.front().Latitude(), 'f', 6) + ',' +
           QString::number(points.front().Longitude(), 'f', 6);
}

} // namespace

QString Search(const QString& location)
{
    return OnWebMap("q=" + FormEncode(location));
}

QString Route(const QString& from, const QString& to)
{
    return OnWebMap("saddr=" + Escaped(from) + "&daddr=" + Escaped(to));
}

std::optional<QString> Navigation(const QString& location)
{
    const bool hasMapProgram = Launcher::HasSchemeHandler("geo");
    if (!BingMapsClient::IsConfigured())
        return hasMapProgram ? "geo:0,0?q=" + Escaped(location) : OnWebMap("daddr=" + Escaped(location));

    const std::optional<QString> point = FindCoordinates(location);
    if (!point)
        return std::nullopt;
    return hasMapProgram ? "geo:" + *point + "?q=" + *point + '(' + Escaped(location) + ')'
                         : OnWebMap("daddr=" + *point);
}

} // namespace Brevant::MapAddresses
