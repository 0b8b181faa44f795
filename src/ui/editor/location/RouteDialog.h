#pragma once

#include "ui/kit/screens/Screen.h"

namespace Brevant {

/// Plans a route to a location from one of three start addresses, which it remembers when it closes.
class RouteDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString toAddress MEMBER toAddress_ NOTIFY Changed)
    Q_PROPERTY(QString fromHome MEMBER fromHome_ NOTIFY Changed)
    Q_PROPERTY(QString fromWork MEMBER fromWork_ NOTIFY Changed)
    Q_PROPERTY(QString fromOther MEMBER fromOther_ NOTIFY Changed)

public:
    explicit RouteDialog(QString location);

    /// Each does nothing while its address or the destination is empty.
    Q_INVOKABLE void routeFromHome();
    Q_INVOKABLE void routeFromWork();
    Q_INVOKABLE void routeFromOther();

Q_SIGNALS:
    void Changed();

private:
    void Route(const QString& from);
    void RememberAddresses() const;

    QString toAddress_;
    QString fromHome_;
    QString fromWork_;
    QString fromOther_;
};

} // namespace Brevant
