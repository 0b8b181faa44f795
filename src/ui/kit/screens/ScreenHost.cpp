/*
 * Builds the QML engine and the window, and creates views inside that window. The constructor and
 * Create both load through Instantiate, which throws on failure. A view is displayed in the
 * window's content item but owned by created_, which lets the destructor find the views and delete
 * them. Hosts chain through previous_, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "ui/kit/screens/ScreenHost.h"

#include "common/errors/Exception.h"
#include "ui/kit/display/IconProvider.h"
#include "ui/kit/screens/MessageBox.h"
#include "ui/kit/theme/Theme.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace Fennick {
namespace {

ScreenHost* current = nullptr;

void UseThemeFont()
{
    QFont font(Theme::FontFamily());
    font.setPixelSize(Theme::kFontBody);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
    // Distance-field glyphs look blurred at text sizes, and cannot show colour emoji.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

} // namespace

QUrl QmlFile(const QString& module, const QString& name)
{
    return "qrc:/qt/qml/" + QString(module).replace('.', '/') + '/' + name + ".qml";
}

ScreenHost::ScreenHost(const QUrl& window, const QVariantMap& properties,
                       const std::function<void(QQuickWindow&)>& show)
    : engine_(std::make_unique<QQmlEngine>())
{
    // Comes before the window is loaded, so that its items start out with this font.
    UseThemeFont();
    engine_->addImportPath("qrc:/qt/qml");
    engine_->addImageProvider("icon", new IconProvider);

    std::unique_ptr<QObject> root = Instantiate(window, properties);
    if (!qobject_cast<QQuickWindow*>(root.get()))
        throw Brevant::InvalidOperationException(window.toString() + " is not a window");
    window_.reset(static_cast<QQuickWindow*>(root.release()));
    window_->installEventFilter(this);
    if (show)
        show(*window_);
    else
        window_->show();
    // Set last, so a constructor that throws leaves the former host current.
    previous_ = std::exchange(current, this);
}

// A view may copy those beneath it, as the blurred backdrop of a dialog does, but never one above it.
ScreenHost::~ScreenHost()
{
    // Weak pointers, because deleting one view may delete another in the list.
    std::vector<QPointer<QObject>> views(created_->children().begin(), created_->children().end());
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        delete view->data();
    current = previous_;
}

ScreenHost* ScreenHost::Current()
{
    return current;
}

QObject* ScreenHost::Create(const QUrl& source, QVariantMap properties)
{
    properties["parent"] = QVariant::fromValue(window_->contentItem());
    QObject* object = Instantiate(source, properties).release();
    object->setParent(created_.get());
    return object;
}

bool ScreenHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_.get() || event->type() != QEvent::Close)
        return false;
    // Held weakly, since the window may be gone when the callback runs.
    const QPointer<QQuickWindow> window = window_.get();
    if (!MessageBox::DismissAll(*this, [window] {
            if (window)
                window->close();
        }))
        return false;
    // This request is refused; the callback makes a new one.
    event->ignore();
    return true;
}

std::unique_ptr<QObject> ScreenHost::Instantiate(const QUrl& source, const QVariantMap& properties)
{
    QQmlComponent component(engine_.get(), source);
    // Creating can add errors of its own, such as a required property left unset, so isError is
    // asked afterwards.
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    if (!object || component.isError())
        throw Brevant::InvalidOperationException(component.errorString());
    return object;
}

} // namespace Fennick
