#pragma once

#include "ui/kit/screens/Screen.h"

namespace Brevant {

/// A banner about a failed synchronisation, with the one thing to do about it.
class SyncMessage : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SyncProgress shows it")
    Q_PROPERTY(QString text MEMBER text_ CONSTANT)
    Q_PROPERTY(QString actionText MEMBER actionText_ CONSTANT)

public:
    SyncMessage(QString text, QString actionText);

    /// Only the first call counts.
    Q_INVOKABLE void chooseAction();

Q_SIGNALS:
    void ActionChosen();

private:
    QString text_;
    QString actionText_;
};

} // namespace Brevant
