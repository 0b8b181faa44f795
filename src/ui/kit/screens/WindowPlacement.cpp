/*
 * Works out where a window opens, corrects that once its frame is known, and records how it was
 * left. PlaceOnScreen measures the screen and lets PlaceWindow do the arithmetic; ShowPlaced takes
 * the result and either maximizes the window or leaves a FrameFitter to place it again at its
 * first exposure. WindowStateFollower listens to the shown window, and its NormalSize has the form
 * that the kept parameter takes.
 */
#include "ui/kit/screens/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace Fennick {
namespace {

constexpr QSize kFirstSize(1280, 820);
constexpr double kShareOfLargeScreen = 0.75;

QSize SuitedSize(QSize area)
{
    // The tighter direction decides. An area of 2560 by 1440 gives 0.75 * min(2.0, 1.756) = 1.317,
    // hence 1686 by 1080; one of 1920 by 1080 gives 0.988, which is raised to 1 and leaves 1280 by
    // 820.
    const double growth = std::max(1.0, kShareOfLargeScreen * std::min(double(area.width()) / kFirstSize.width(),
                                                                       double(area.height()) / kFirstSize.height()));
    return (QSizeF(kFirstSize) * growth).toSize();
}

/// Places the window on its screen again, at the size it has, once it has a frame.
void FitFrame(QWindow& window)
{
    const QMargins frame = window.frameMargins();
    if (frame.isNull() || window.windowStates() != Qt::WindowNoState)
        return;
    const QRect available = window.screen()->availableGeometry();
    // Lowered before the geometry is set, because a window does not go below its minimum size and
    // would stick out of the area.
    window.setMinimumSize(window.minimumSize().boundedTo(available.marginsRemoved(frame).size()));
    const WindowPlacement placement = PlaceWindow(available, frame, window.size(), window.minimumSize());
    if (window.geometry() != placement.Geometry)
        window.setGeometry(placement.Geometry);
    if (placement.Maximized)
        window.setWindowStates(Qt::WindowMaximized);
}

/// Fits the frame of a window in when the window is first exposed, by which time its window manager has framed it.
class FrameFitter : public QObject
{
public:
    explicit FrameFitter(QWindow& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_.isExposed()) {
            // Removed before fitting, which may itself cause events, so the fitting happens once.
            // The fitter is still running its own filter here, hence deleteLater.
            window_.removeEventFilter(this);
            deleteLater();
            FitFrame(window_);
        }
        return false;
    }

private:
    QWindow& window_;
};

} // namespace

WindowPlacement PlaceWindow(const QRect& available, const QMargins& frame, const std::optional<QSize>& kept,
                            QSize minimum)
{
    // With 1920 by 1040 available at the origin and a frame of 1 left, right and below and 31
    // above, the area is 1918 by 1008 at (1, 31). A window of 1280 by 820 is offset by (319, 94)
    // and lands at (320, 125). A kept size of 2000 by 900 is cut to 1918 by 900 and reported as
    // maximized.
    const QRect area = available.marginsRemoved(frame);
    const QSize wanted = kept.value_or(SuitedSize(available.size())).expandedTo(minimum);
    const QSize size = wanted.boundedTo(area.size());
    const QPoint offset((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    return {{area.topLeft() + offset, size}, size != wanted};
}

WindowPlacement PlaceOnScreen(QWindow& window, const std::optional<QSize>& kept)
{
    const QRect available = window.screen()->availableGeometry();
    const QMargins frame = window.frameMargins();
    window.setMinimumSize(window.minimumSize().boundedTo(available.marginsRemoved(frame).size()));
    const WindowPlacement placement = PlaceWindow(available, frame, kept, window.minimumSize());
    window.setGeometry(placement.Geometry);
    return placement;
}

void ShowPlaced(QWindow& window, const WindowPlacement& placement)
{
    if (!placement.Maximized)
        new FrameFitter(window);
    // Some platforms forget a state that a window was given before it showed.
    window.show();
    if (placement.Maximized)
        window.setWindowStates(window.windowStates() | Qt::WindowMaximized);
}

WindowStateFollower::WindowStateFollower(QWindow& window) : window_(window)
{
    connect(&window, &QWindow::widthChanged, this, &WindowStateFollower::FollowSize);
    connect(&window, &QWindow::heightChanged, this, &WindowStateFollower::FollowSize);
    connect(&window, &QWindow::windowStateChanged, this, &WindowStateFollower::FollowState);
    connect(&window, &QWindow::screenChanged, this, &WindowStateFollower::FollowScreen);
    // The signals tell of changes alone, so a window that is already visible is recorded here.
    FollowState();
    FollowSize();
    FollowScreen();
}

void WindowStateFollower::FollowSize()
{
    // Dropping a repeat of the same size matters: it would overwrite sizeBefore_ with the size
    // just stored.
    if (!window_.isVisible() || window_.windowStates() != Qt::WindowNoState || normalSize_ == window_.size())
        return;
    sizeBefore_ = std::exchange(normalSize_, window_.size());
}

void WindowStateFollower::FollowState()
{
    if (!window_.isVisible())
        return;
    const Qt::WindowStates states = window_.windowStates();
    // A window made small may or may not say that it filled the screen before; it fills it again when it comes back.
    if (!(states & Qt::WindowMinimized) || (states & Qt::WindowMaximized))
        maximized_ = bool(states & Qt::WindowMaximized);
    const bool filling = window_.screen() && window_.frameGeometry().contains(window_.screen()->availableGeometry());
    // If the size came before the state, a window of 1280 by 820 has just had 1920 by 1009 stored
    // as its own, and sizeBefore_ brings 1280 by 820 back. If the state came first, the window
    // does not fill the screen yet and its stored size stays.
    if ((states & (Qt::WindowMaximized | Qt::WindowFullScreen)) && filling && normalSize_ == window_.size())
        normalSize_ = std::exchange(sizeBefore_, std::nullopt);
}

void WindowStateFollower::FollowScreen()
{
    if (window_.isVisible() && window_.screen())
        screenName_ = window_.screen()->name();
}

} // namespace Fennick
