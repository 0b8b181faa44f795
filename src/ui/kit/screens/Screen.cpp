/*
 * Gives a view model its QML view and reports when that view has gone. Show creates the view
 * through the current ScreenHost and connects to its signals by name. The view's closed signal
 * leads to OnViewClosed, which schedules its deletion, and its destruction leads to Finish, which
 * emits Closed.
 */
#include "ui/kit/screens/Screen.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

#include <QCoroSignal>

namespace Fennick {

Screen::Screen(QUrl source) : source_(std::move(source))
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Screen::~Screen()
{
    // Disconnected first, so that deleting the view cannot call back into a half-destroyed screen.
    if (view_)
        view_->disconnect(this);
    delete view_;
}

void Screen::Show()
{
    if (view_)
        return;
    ScreenHost* host = ScreenHost::Current();
    if (!host)
        throw Brevant::InvalidOperationException("There is no window to show " + source_.fileName() + " in");

    // Set first: the view may call on its view model while it is being created.
    open_ = true;
    wentBack_ = false;
    view_ = host->Create(source_, {{"viewModel", QVariant::fromValue(this)}});
    ApplyPlayAnimations();
    connect(view_, SIGNAL(aboutToHide()), SLOT(OnAboutToHide()));
    connect(view_, SIGNAL(closed()), SLOT(OnViewClosed()));
    if (view_->metaObject()->indexOfSignal("backButtonClicked()") >= 0)
        connect(view_, SIGNAL(backButtonClicked()), SLOT(OnBackButtonClicked()));

    // The view may have called close() while it was being created; it is then taken down unopened,
    // and Closed still follows.
    if (open_)
        QMetaObject::invokeMethod(view_, "open");
    else
        OnViewClosed();
}

QCoro::Task<> Screen::ShowAndWait()
{
    Show();
    co_await qCoro(this, &Screen::Closed);
}

void Screen::close()
{
    if (std::exchange(open_, false) && view_)
        QMetaObject::invokeMethod(view_, "close");
}

void Screen::SetPlayAnimations(bool play)
{
    playAnimations_ = play;
    ApplyPlayAnimations();
}

void Screen::ApplyPlayAnimations()
{
    if (view_)
        view_->setProperty("playAnimations", playAnimations_);
}

// Whoever hears of the closing may destroy the view model, so the view and its bindings have to be gone by then.
void Screen::OnViewClosed()
{
    view_->disconnect(this);
    // Queued, because destroyed is emitted inside the QObject destructor, before the view's
    // children are deleted.
    connect(view_, &QObject::destroyed, this, &Screen::Finish, Qt::QueuedConnection);
    view_->deleteLater();
}

void Screen::Finish()
{
    try {
        // A handler of Closed may delete this screen, so the pointer is asked before wentBack_ is
        // read.
        const QPointer alive(this);
        Q_EMIT Closed();
        if (alive && wentBack_)
            Q_EMIT BackButtonClicked();
    } catch (...) {
        Brevant::GlobalExceptionHandler::HandleUnexpectedError(std::current_exception());
    }
}

void ShowDetached(std::unique_ptr<Screen> screen)
{
    // Shown while still owned here, so a screen whose Show throws is deleted.
    screen->Show();
    QObject::connect(screen.get(), &Screen::Closed, screen.get(), &QObject::deleteLater);
    screen.release()->setParent(ScreenHost::Current());
}

} // namespace Fennick
