#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace Fennick {

/// The address of a module's QML file: `QmlFile("Quillon.Shell", "MainWindow")`.
QUrl QmlFile(const QString& module, const QString& name);

/// The QML engine and the one window in which every `Screen` appears. Destroying it takes all of them down without
/// closing them, the newest first, so the view models that they bind must live longer than it does.
///
/// The window does not close over a message box: a request to close it ends every box it shows as Escape does, so that
/// whoever asked goes on, and then comes again.
class ScreenHost : public QObject
{
public:
    /// Loads a window whose root is an `AppWindow` and shows it, through `show` where given, which may place it
    /// first; throws when it cannot be loaded.
    explicit ScreenHost(const QUrl& window = QmlFile("Fennick", "AppWindow"), const QVariantMap& properties = {},
                        const std::function<void(QQuickWindow&)>& show = {});
    ~ScreenHost() override;

    /// The newest host, or null when there is no window.
    static ScreenHost* Current();

    QQuickWindow& Window() const { return *window_; }

    /// Instantiates a QML file in the window, which owns the result; throws when the file cannot be loaded.
    QObject* Create(const QUrl& source, QVariantMap properties);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QObject> Instantiate(const QUrl& source, const QVariantMap& properties);

    ScreenHost* previous_ = nullptr;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QObject> created_ = std::make_unique<QObject>();
};

} // namespace Fennick
