#pragma once

#include "agent/AgentDuty.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>

namespace Brevant {

struct TileContent;

/// The tile and the badge as a tray item: the coming items are its menu and tool tip, the badge is on its icon.
class TrayTile final : public AgentDuty
{
public:
    explicit TrayTile(std::function<void()> open);

    QDateTime Serve(const QDateTime& now) override;

    const QSystemTrayIcon& Item() const { return item_; }

private:
    void ShowTile(const TileContent& tile);
    void ShowBadge(int count);

    std::function<void()> open_;
    QMenu menu_;
    QSystemTrayIcon item_;
    std::optional<QString> shownTile_;
    std::optional<int> shownBadge_;
};

} // namespace Brevant
