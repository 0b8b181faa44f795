#include "ui/kit/screens/WindowPlacement.h"

#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace Fennick {
namespace {

constexpr QSize kFirstSize(1280, 820);
constexpr double kShareOfLargeScreen = 0.75;

QSize SuitedSize(QSize area)
{
    const double growth = std::max(1.0, kShareOfLargeScreen * std::min(double(area.width()) / kFirstSize.width(),
                                                                       double(area.height()) / kFirstSize.height()));
    return (QSizeF(kFirstSize) * growth).toSize();
}

} // namespace

WindowPlacement PlaceWindow(const QRect& available, const std::optional<QSize>& kept, QSize minimum)
{
    const QSize wanted = kept.value_or(SuitedSize(available.size())).expandedTo(minimum);
    const QSize size = wanted.boundedTo(available.size());
    const QPoint offset((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    return {{available.topLeft() + offset, size}, size != wanted};
}

WindowPlacement PlaceOnScreen(QWindow& window, const std::optional<QSize>& kept)
{
    const QRect available = window.screen()->availableGeometry().marginsRemoved(window.frameMargins());
    window.setMinimumSize(window.minimumSize().boundedTo(available.size()));
    const WindowPlacement placement = PlaceWindow(available, kept, window.minimumSize());
    window.setGeometry(placement.Geometry);
    return placement;
}

void ShowPlaced(QWindow& window, const WindowPlacement& placement)
{
    // Some platforms forget a state that a window was given before it showed.
    window.show();
    if (placement.Maximized)
        window.setWindowStates(window.windowStates() | Qt::WindowMaximized);
}

} // namespace Fennick
