#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>

namespace Fennick {

/// Where `Flyout.qml` goes.
class FlyoutPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The top-left corner, in the window, of a flyout centred on one side of `target`. It takes the opposite side
    /// when it does not fit and there is more room there, and it keeps 5 pixels from the window's edges.
    static QPointF Place(const QRectF& target, const QSizeF& flyout, const QSizeF& window, Qt::Edge side);

    /// The same in the target's own coordinates.
    Q_INVOKABLE QPointF beside(QQuickItem* target, const QSizeF& flyout, int side) const;
};

} // namespace Fennick
