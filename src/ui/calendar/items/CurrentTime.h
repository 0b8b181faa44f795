/*
 * Offers QML a time band and its text for a panel whose size QML sets, with one signal for all
 * three properties, so a new size also makes QML read the band again.
 */
#pragma once

#include "common/binding/BindableBase.h"
#include "common/time/DateTime.h"

#include <QtQml/qqmlregistration.h>

#include <QRect>
#include <QTimer>

namespace Brevant {

/// The current minute as the band in today's column shows it.
class CurrentTime : public BindableBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF panelSize MEMBER panelSize_ NOTIFY changed)
    Q_PROPERTY(QRect band READ Band NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    explicit CurrentTime(QObject* parent = nullptr);

    QRect Band() const;
    QString Text() const;

Q_SIGNALS:
    void changed();

private:
    void Update();

    QSizeF panelSize_;
    // Holds no seconds.
    DateTime minute_;
    QTimer timer_;
};

} // namespace Brevant
