#include "support/window/WindowDriver.h"

#include "common/async/Worker.h"
#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/kit/theme/Theme.h"

#include <QDir>
#include <QTest>
#include <algorithm>

namespace Brevant {
namespace {

QtMessageHandler previousHandler = nullptr;

void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isProblem = type != QtDebugMsg && type != QtInfoMsg;
    const bool fromQml =
        message.contains(".qml") || message.contains("QML") || QByteArray(context.file).endsWith(".qml");
    // Qt WebEngine's plugin complains about its own types whenever it is loaded.
    if (isProblem && fromQml && !message.startsWith("QWebEngine"))
        ADD_FAILURE() << message.toStdString();
    else if (previousHandler)
        previousHandler(type, context, message);
}

/// The visible items in painting order.
void Collect(QQuickItem& item, QList<QQuickItem*>& items)
{
    if (!item.isVisible())
        return;
    items << &item;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        Collect(*child, items);
}

QList<QQuickItem*> VisibleItems()
{
    QList<QQuickItem*> items;
    if (const auto* host = Fennick::ScreenHost::Current())
        Collect(*host->Window().contentItem(), items);
    // Pages that are kept ready beside the one shown count as hidden; what is scrolled out of sight does not.
    items.removeIf([](const QQuickItem* item) {
        const QRectF bounds = item->mapRectToScene({{}, item->size()});
        return bounds.right() < 0 || bounds.left() > item->window()->width();
    });
    return items;
}

QPointF CentreIn(const QQuickItem& item, const QQuickItem* other)
{
    return item.mapToItem(other, {item.width() / 2, item.height() / 2});
}

void ScrollIntoSight(const QQuickItem& item)
{
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        const double y = CentreIn(item, view).y();
        if (view->inherits("QQuickFlickable") && (y < 0 || y >= view->height()))
            view->setProperty("contentY", view->property("contentY").toDouble() + y - view->height() / 2);
    }
}

} // namespace

WindowDriver::WindowDriver()
    : unexpectedErrors_(GlobalExceptionHandler::UnexpectedErrorMessageAvailable.Subscribe(
          [](const QString&) { ADD_FAILURE() << "An unexpected error was shown; the log has its text"; }))
{
    previousHandler = qInstallMessageHandler(FailOnQmlWarning);
    Fennick::Theme::Instance().SetAnimated(false);
}

WindowDriver::~WindowDriver()
{
    qInstallMessageHandler(previousHandler);
}

QQuickWindow& WindowDriver::Window() const
{
    const auto* host = Fennick::ScreenHost::Current();
    if (!host)
        throw InvalidOperationException("No window is open");
    return host->Window();
}

QQuickItem* WindowDriver::Find(const QString& name) const
{
    const QList<QQuickItem*> items = FindAll(name);
    return items.isEmpty() ? nullptr : items.last();
}

QList<QQuickItem*> WindowDriver::FindAll(const QString& name) const
{
    QList<QQuickItem*> named, labelled;
    for (QQuickItem* item : VisibleItems()) {
        if (item->objectName() == name)
            named << item;
        // A button and the label inside it are one find.
        else if (item->property("text") == name && (labelled.isEmpty() || !labelled.last()->isAncestorOf(item)))
            labelled << item;
    }
    return named.isEmpty() ? labelled : named;
}

QQuickItem& WindowDriver::Item(const QString& name)
{
    QQuickItem* item = nullptr;
    Require(
        [&] {
            if (Find(name))
                Settle();
            return (item = Find(name)) != nullptr;
        },
        '"' + name + '"');
    return *item;
}

QRectF WindowDriver::Bounds(const QString& name)
{
    const QQuickItem& item = Item(name);
    return item.mapRectToScene({{}, item.size()});
}

QStringList WindowDriver::Texts() const
{
    QStringList texts;
    for (const QQuickItem* item : VisibleItems()) {
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            texts << item->property("text").toString();
    }
    texts.removeAll(QString());
    return texts;
}

bool WindowDriver::Shows(const QString& name)
{
    return WaitUntil([&] { return Find(name) != nullptr; });
}

bool WindowDriver::Hides(const QString& name)
{
    return WaitUntil([&] { return Find(name) == nullptr; });
}

void WindowDriver::Click(const QString& name, Qt::KeyboardModifiers modifiers)
{
    Click(Item(name), modifiers);
}

void WindowDriver::Click(QQuickItem& item, Qt::KeyboardModifiers modifiers)
{
    ScrollIntoSight(item);
    ClickAt(CentreIn(item, nullptr).toPoint(), modifiers);
}

void WindowDriver::ClickAt(QPoint position, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseMove(&Window(), position);
    QTest::mouseClick(&Window(), Qt::LeftButton, modifiers, position);
    Settle();
}

void WindowDriver::MoveTo(QPoint position)
{
    QTest::mouseMove(&Window(), position);
    Settle();
}

void WindowDriver::Drag(QPoint from, QPoint to, const std::function<bool()>& held, const QString& what)
{
    constexpr int kSteps = 12;
    QTest::mouseMove(&Window(), from);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= kSteps; ++step) {
        QTest::mouseMove(&Window(), from + (to - from) * step / kSteps);
        Settle();
    }
    // Let go also when it does not hold, so that the next test starts with the button up.
    const bool holds = !held || WaitUntil(held);
    if (!holds)
        Screenshot("timeout");
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to);
    Settle();
    if (!holds)
        Fail(what);
}

void WindowDriver::Wheel(QPoint position, int notches, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(position, Window().mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &event);
    Settle();
}

void WindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Settle();
    QTest::keyClick(&Window(), key, modifiers);
    Settle();
}

void WindowDriver::Type(const QString& text)
{
    Settle();
    for (const char32_t character : text.toUcs4()) {
        const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    Settle();
}

void WindowDriver::Fill(const QString& name, const QString& text)
{
    Click(name);
    Press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        Press(Qt::Key_Delete);
    Type(text);
}

void WindowDriver::Resize(int width, int height)
{
    Window().resize(width, height);
    Require([&] { return Window().contentItem()->size() == QSizeF(width, height); }, "the new size");
    Settle();
}

void WindowDriver::Settle()
{
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Layouts and views arrange their items only when a frame is drawn.
        if (Fennick::ScreenHost::Current()) {
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&Window(), &frame);
        }
    }
}

void WindowDriver::AwaitBackgroundWork()
{
    // A worker queues what it hands back before it ends, so once the pool is empty, delivering the queue shows
    // whether that starts more.
    Require(
        [this] {
            if (!WaitForWorkers(0))
                return false;
            Settle();
            return WaitForWorkers(0);
        },
        "the background work to end");
}

void WindowDriver::Screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLON_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    EXPECT_TRUE(QDir().mkpath(folder) && Window().grabWindow().save(folder + '/' + name + ".png"));
}

void WindowDriver::Require(const std::function<bool()>& condition, const QString& what)
{
    if (WaitUntil(condition))
        return;
    Screenshot("timeout");
    Fail(what);
}

void WindowDriver::Fail(const QString& what) const
{
    throw Exception("Waited in vain for " + what + ". The window shows: " + Texts().join(" | "));
}

} // namespace Brevant
