#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace Fennick {

/// The popups that are open, in the order they opened. Qt 6.4 lets every modal popup beneath another one swallow the
/// mouse wheel, so that nothing in the popup on top would scroll. A popup that a later one covers therefore stops
/// being modal while it is covered: the one on top still keeps the pointer from everything beneath it.
///
///     modal: !PopupStack.covers(root, PopupStack.top)
class PopupStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* top READ Top NOTIFY topChanged)

public:
    QObject* Top() const { return popups_.empty() ? nullptr : popups_.back().data(); }

    /// Called as a popup is about to show.
    Q_INVOKABLE void opening(QObject* popup);
    /// Called as a popup is about to hide.
    Q_INVOKABLE void closing(QObject* popup);
    /// Whether `popup` is open beneath `top`. The second argument is there for bindings to follow `top`.
    Q_INVOKABLE bool covers(QObject* popup, QObject* top) const;
    /// The items that show the popups open beneath `popup`, the lowest first.
    Q_INVOKABLE QList<QQuickItem*> beneath(QObject* popup) const;

Q_SIGNALS:
    void topChanged();

private:
    void Remove(const QObject* popup);

    std::vector<QPointer<QObject>> popups_;
};

} // namespace Fennick
