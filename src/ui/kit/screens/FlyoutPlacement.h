#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>

namespace Fennick {

/// Where a flyout stands, and on which side of its target.
struct FlyoutPosition
{
    Q_GADGET
    QML_VALUE_TYPE(flyoutPosition)
    Q_PROPERTY(double x MEMBER X)
    Q_PROPERTY(double y MEMBER Y)
    Q_PROPERTY(int side MEMBER Side)

public:
    double X = 0;
    double Y = 0;
    /// A `Qt::Edge`: the side it came to, which may be the opposite of the one asked for.
    int Side = Qt::BottomEdge;

    friend bool operator==(const FlyoutPosition&, const FlyoutPosition&) = default;
};

/// Where `Flyout.qml` goes.
class FlyoutPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The top-left corner, in the window, of a flyout on one side of `target`, and the side. It takes the opposite
    /// side when it does not fit and there is more room there. Along that side it may stand from the target's start,
    /// up to the target's end or from the window's edge: the first of these that shows all of it, or else the one
    /// that shows most. From the target's start it is centred on the target; from the window's edge it moves to the
    /// edge nearer the target. It keeps inside the window.
    static FlyoutPosition Place(const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side);

    /// The same, in the target's own coordinates, for a window of which the on-screen keyboard covers the bottom.
    Q_INVOKABLE Fennick::FlyoutPosition beside(QQuickItem* target, const QSizeF& flyout, int side) const;
};

} // namespace Fennick
