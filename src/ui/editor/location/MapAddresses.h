#pragma once

#include <QString>
#include <optional>

/// The addresses that show a place in the desktop's map program or on the deployment's web map.
namespace Brevant::MapAddresses {

QString Search(const QString& location);
QString Route(const QString& from, const QString& to);

/// For navigating from where the user is; none when the location service does not know the place. Without such a
/// service the map is left to find it. Blocks, and throws when the service fails.
std::optional<QString> Navigation(const QString& location);

} // namespace Brevant::MapAddresses
