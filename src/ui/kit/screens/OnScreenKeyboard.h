#pragma once

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QRectF>

namespace Fennick {

/// How much of the window's bottom a touch keyboard covers, for screens that must stay above it.
class OnScreenKeyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double height READ Height NOTIFY heightChanged)

public:
    OnScreenKeyboard()
    {
        connect(Input(), &QInputMethod::keyboardRectangleChanged, this, &OnScreenKeyboard::heightChanged);
        connect(Input(), &QInputMethod::visibleChanged, this, &OnScreenKeyboard::heightChanged);
    }

    static double Height() { return Input()->isVisible() ? Input()->keyboardRectangle().height() : 0; }

Q_SIGNALS:
    void heightChanged();

private:
    static QInputMethod* Input() { return QGuiApplication::inputMethod(); }
};

} // namespace Fennick
