#include "ui/kit/screens/FlyoutPlacement.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace Fennick {
namespace {

constexpr double kWindowGutter = 5;
constexpr double kTargetGap = 4;

/// One axis of the problem.
struct Axis
{
    double TargetStart, TargetEnd, Flyout, Window;

    double Clamped(double start) const
    {
        return std::round(std::max(kWindowGutter, std::min(start, Window - Flyout - kWindowGutter)));
    }

    double Centred() const { return Clamped((TargetStart + TargetEnd - Flyout) / 2); }

    double Beside(bool after) const
    {
        const double asked = after ? Window - TargetEnd : TargetStart;
        const double opposite = after ? TargetStart : Window - TargetEnd;
        const bool flip = Flyout > asked && opposite > asked;
        return Clamped(after != flip ? TargetEnd + kTargetGap : TargetStart - Flyout - kTargetGap);
    }
};

} // namespace

QPointF FlyoutPlacement::Place(const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side)
{
    const Axis x{target.left(), target.right(), flyout.width(), window.width()};
    const Axis y{target.top(), target.bottom(), flyout.height(), window.height()};
    if (side == Qt::TopEdge || side == Qt::BottomEdge)
        return {x.Centred(), y.Beside(side == Qt::BottomEdge)};
    return {x.Beside(side == Qt::RightEdge), y.Centred()};
}

QPointF FlyoutPlacement::beside(QQuickItem* target, const QSizeF& flyout, int side) const
{
    if (!target || !target->window())
        return {};
    const QRectF bounds = target->mapRectToScene({{}, target->size()});
    return target->mapFromScene(Place(bounds, flyout, target->window()->size(), static_cast<Qt::Edge>(side)));
}

} // namespace Fennick
