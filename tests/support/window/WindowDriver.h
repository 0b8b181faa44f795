#pragma once

#include "common/async/Event.h"
#include "support/base/Testing.h"

#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace Brevant {

/// Uses the window of the current `Fennick::ScreenHost` as a person would, with real mouse and key events.
/// While it lives, animations are off, and a QML warning or a shown unexpected error fails the test.
///
///     WindowDriver window;
///     Fennick::ScreenHost host;
///     auto question = Fennick::QuillonMessageDialog::ShowYesNoDialog("Delete?");
///     window.Click("Yes");
///     EXPECT_EQ(window.Await(question), DialogResult::Yes);
///
/// A `name` is a visible item's `objectName`, or else its `text`; the topmost one is meant. Whatever needs an item
/// waits for it, and throws, ending the test, when it does not come.
class WindowDriver
{
public:
    WindowDriver();
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    QQuickWindow& Window() const;

    /// Null when it is not showing right now.
    QQuickItem* Find(const QString& name) const;
    QList<QQuickItem*> FindAll(const QString& name) const;
    QQuickItem& Item(const QString& name);
    /// The item's rectangle in the window.
    QRectF Bounds(const QString& name);
    /// Every text showing, for `Contains` and for messages.
    QStringList Texts() const;

    /// Both wait; false after the time-out.
    [[nodiscard]] bool Shows(const QString& name);
    [[nodiscard]] bool Hides(const QString& name);

    /// Scrolls the item into sight first.
    void Click(const QString& name, Qt::KeyboardModifiers modifiers = {});
    void Click(QQuickItem& item, Qt::KeyboardModifiers modifiers = {});
    void ClickAt(QPoint position, Qt::KeyboardModifiers modifiers = {});
    /// Moves the pointer there without pressing.
    void MoveTo(QPoint position);
    /// Given `held`, waits at `to` with the button still down until it holds, for what it names: that the drag is
    /// still under way, say, which a release would only hide.
    void Drag(QPoint from, QPoint to, const std::function<bool()>& held = {}, const QString& what = {});
    /// Negative notches scroll down.
    void Wheel(QPoint position, int notches, Qt::KeyboardModifiers modifiers = {});
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types into whatever has the focus.
    void Type(const QString& text);
    /// Clicks a field and replaces its text.
    void Fill(const QString& name, const QString& text);
    void Resize(int width, int height);

    /// Delivers what is queued and lays the window out.
    void Settle();
    /// Waits until no work is left on the pool threads and what it handed back has been delivered. Until then a view
    /// may still be filling, and a fill builds its items anew, letting go of one that the pointer holds.
    void AwaitBackgroundWork();

    /// Runs the event loop until a `QCoro::Task` has ended, and gives its result.
    template <class Task>
    auto Await(Task&& task)
    {
        Require([&] { return task.isReady(); }, "the task to end");
        return task.operator co_await().await_resume();
    }

    /// Writes NAME.png into the folder that QUILLON_SCREENSHOTS names; does nothing when that is not set.
    void Screenshot(const QString& name);

    void AllowUnexpectedErrors() { unexpectedErrors_.Reset(); }

private:
    void Require(const std::function<bool()>& condition, const QString& what);
    [[noreturn]] void Fail(const QString& what) const;

    EventSubscription unexpectedErrors_;
};

} // namespace Brevant
