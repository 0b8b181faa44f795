/*
 * Turns the stored tile and badge documents into a tray icon with a menu. Each pass picks the
 * document that holds now for both kinds, redraws only what differs from the last pass, and gives
 * the next moment at which a document begins or expires.
 */
#include "agent/TrayTile.h"

#include "common/text/Localizer.h"
#include "platform/notifications/NotificationContent.h"
#include "platform/notifications/NotificationStore.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Brevant {
namespace {

constexpr int kIconSize = 64;
constexpr int kMaxBadge = 99;
constexpr QColor kBadgeColor(0xD9, 0x30, 0x25);

/// The document to show now; `next` is brought forward to the moment at which that changes.
QString CurrentDocument(NotificationKind kind, const QDateTime& now, QDateTime& next)
{
    QString current;
    for (const ScheduledNotification& notification : NotificationStore(kind).Read()) {
        if (notification.DeliveryTime > now) {
            next = Earlier(next, notification.DeliveryTime);
        } else if (!notification.ExpirationTime.isValid() || notification.ExpirationTime > now) {
            // When several hold at once, the last in the store's order wins. One without an
            // expiration leaves `next` as it is. With one from 9:00 and another from 10:00, a pass
            // at 9:30 shows the first and asks for 10:00.
            current = notification.Document;
            next = Earlier(next, notification.ExpirationTime);
        }
    }
    return current;
}

void DrawBadge(QPainter& painter, int count)
{
    // 99 is drawn as it is, 100 and above as "99+".
    const QString text = count > kMaxBadge ? QString("%1+").arg(kMaxBadge) : QString::number(count);
    QFont font = painter.font();
    font.setPixelSize(kIconSize * 2 / 5);
    font.setBold(true);
    painter.setFont(font);

    // At 64 pixels the bubble is 36 high and at least as wide, so a single digit sits in a circle.
    // A text 30 wide makes it 30 + 12 = 42 wide, with its corner at (22, 28), flush with the
    // icon's bottom right.
    const int height = kIconSize * 9 / 16;
    const int width = std::max(height, painter.fontMetrics().horizontalAdvance(text) + height / 3);
    const QRect bubble(kIconSize - width, kIconSize - height, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBadgeColor);
    painter.drawRoundedRect(bubble, height / 2.0, height / 2.0);
    painter.setPen(Qt::white);
    painter.drawText(bubble, Qt::AlignCenter, text);
}

} // namespace

TrayTile::TrayTile(std::function<void()> open) : open_(std::move(open))
{
    // The item does not own the menu. `menu_` is declared before `item_`, so it is destroyed after
    // it.
    item_.setContextMenu(&menu_);
    // Any entry that can be chosen opens the application; the heading is disabled and triggers
    // nothing.
    QObject::connect(&menu_, &QMenu::triggered, open_);
    QObject::connect(&item_, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            open_();
    });
}

QDateTime TrayTile::Serve(const QDateTime& now)
{
    QDateTime next;
    const QString tile = CurrentDocument(NotificationKind::Tile, now, next);
    const int badge = BadgeValueFromXml(CurrentDocument(NotificationKind::Badge, now, next));

    // Both fields start without a value, which equals nothing, so the first pass draws even an
    // empty tile and a badge of 0.
    if (std::exchange(shownTile_, tile) != tile)
        ShowTile(TileContent::FromXml(tile));
    if (std::exchange(shownBadge_, badge) != badge)
        ShowBadge(badge);
    // Comes after the icon has been set, as Qt cannot properly show a tray item without one.
    item_.show();
    return next;
}

void TrayTile::ShowTile(const TileContent& tile)
{
    menu_.clear();
    if (!tile.Heading.isEmpty())
        menu_.addAction(tile.Heading)->setEnabled(false);
    // Each row is a copy because `replace` works in place. A single ampersand would mark a
    // shortcut key, so "R&D" goes in as "R&&D".
    for (QString row : tile.Rows) {
        if (row.isEmpty())
            menu_.addSeparator();
        else
            menu_.addAction(row.replace('&', "&&"));
    }
    menu_.addSeparator();
    menu_.addAction(Localizer::GetString("TrayOpenApplication"));

    // Trays guess whether a tool tip is markup, and subjects come from outside.
    item_.setToolTip((QStringList("Quillon") + tile.Status).join('\n').replace('<', u'‹'));
}

void TrayTile::ShowBadge(int count)
{
    QPixmap icon(kIconSize, kIconSize);
    // A new pixmap's content is undefined until it is filled.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QString(":/agent/quillon.svg")).render(&painter);
    if (count > 0)
        DrawBadge(painter, count);
    // The painter must let go of the pixmap before it is handed on as an icon.
    painter.end();
    item_.setIcon(icon);
}

} // namespace Brevant
