#include "ui/kit/screens/FlyoutPlacement.h"

#include "ui/kit/screens/OnScreenKeyboard.h"

#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>

namespace Fennick {
namespace {

constexpr double kWindowGutter = 5;
constexpr double kTargetGap = 4;

bool AboveOrBelow(Qt::Edge side)
{
    return side == Qt::TopEdge || side == Qt::BottomEdge;
}

/// The side asked for, or the opposite one when the flyout does not fit there and there is more room there.
Qt::Edge ChooseSide(const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side)
{
    const double left = std::max(0.0, target.left());
    const double right = window.width() - std::min(window.width(), target.right());
    const double above = std::max(0.0, target.top());
    const double below = window.height() - std::min(window.height(), target.bottom());
    switch (side) {
    case Qt::LeftEdge: return flyout.width() > left && right > left ? Qt::RightEdge : side;
    case Qt::RightEdge: return flyout.width() > right && left > right ? Qt::LeftEdge : side;
    case Qt::TopEdge: return flyout.height() > above && below > above ? Qt::BottomEdge : side;
    case Qt::BottomEdge: return flyout.height() > below && above > below ? Qt::TopEdge : side;
    }
    return side;
}

/// The top-left corners along that side: from the target's start, up to the target's end, from the window's edge.
std::array<QPointF, 3> Candidates(const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side)
{
    switch (side) {
    case Qt::TopEdge:
    case Qt::BottomEdge: {
        const double y = side == Qt::BottomEdge ? std::max(0.0, target.bottom())
                                                : std::min(target.top(), window.height()) - flyout.height();
        return {{{target.left(), y}, {target.right() - flyout.width(), y}, {0, y}}};
    }
    case Qt::LeftEdge:
    case Qt::RightEdge: {
        const double x = side == Qt::RightEdge ? std::max(0.0, target.right())
                                               : std::min(window.width(), target.left()) - flyout.width();
        return {{{x, target.top()}, {x, target.bottom() - flyout.height()}, {x, 0}}};
    }
    }
    return {};
}

/// The first candidate that is wholly visible, or else the one of which most is visible, the first of equals.
size_t MostVisible(const std::array<QPointF, 3>& candidates, const QSizeF& flyout, const QSizeF& window)
{
    const double whole = flyout.width() * flyout.height();
    size_t best = 0;
    double bestArea = -1;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const QRectF visible = QRectF(candidates[i], flyout).intersected({{}, window});
        const double area = visible.width() * visible.height();
        if (area > bestArea)
            std::tie(best, bestArea) = std::pair(i, area);
        if (area >= whole)
            return i;
    }
    return best;
}

/// Moves a flyout that stands at the window's start to the edge nearer the target's centre, unless it lines up with
/// the target there.
void MoveToEdge(QPointF& at, const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side)
{
    if (AboveOrBelow(side)) {
        const double ends[] = {at.x(), at.x() + flyout.width()};
        if (std::ranges::any_of(ends, [&](double end) { return end == target.left() || end == target.right(); }))
            return;
        const double centre = target.center().x();
        at.setX(centre > 0 && centre > window.width() - centre ? window.width() - flyout.width() : 0);
    } else {
        if (at.y() == target.top() || at.y() + flyout.height() == target.top())
            return;
        const double centre = target.center().y();
        at.setY(centre > 0 && centre > window.height() - centre ? window.height() - flyout.height() : 0);
    }
}

/// Keeps a flyout that would cross an edge of the window 5 pixels inside it.
double KeptInside(double start, double size, double room)
{
    if (start < 0)
        return kWindowGutter;
    if (start + size > room)
        return room - size - kWindowGutter;
    return start;
}

} // namespace

FlyoutPosition FlyoutPlacement::Place(const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side)
{
    side = ChooseSide(target, flyout, window, side);
    const auto candidates = Candidates(target, flyout, window, side);
    const size_t chosen = MostVisible(candidates, flyout, window);
    QPointF at = candidates[chosen];
    if (chosen == 2)
        MoveToEdge(at, target, flyout, window, side);
    // Standing from the target's start, it is centred on the target.
    if (chosen == 0 && AboveOrBelow(side))
        at.rx() -= (flyout.width() - target.width()) / 2;
    else if (chosen == 0)
        at.ry() -= (flyout.height() - target.height()) / 2;
    at.ry() += side == Qt::BottomEdge || side == Qt::RightEdge ? kTargetGap : -kTargetGap;

    return {std::round(KeptInside(at.x(), flyout.width(), window.width())),
            std::round(KeptInside(at.y(), flyout.height(), window.height())), side};
}

FlyoutPosition FlyoutPlacement::beside(QQuickItem* target, const QSizeF& flyout, int side) const
{
    if (!target || !target->window())
        return {};
    const QRectF bounds = target->mapRectToScene({{}, target->size()});
    const QSizeF visible = target->window()->size() - QSizeF(0, OnScreenKeyboard::Height());
    FlyoutPosition position = Place(bounds, flyout, visible, static_cast<Qt::Edge>(side));
    const QPointF local = target->mapFromScene({position.X, position.Y});
    position.X = local.x();
    position.Y = local.y();
    return position;
}

} // namespace Fennick
