#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class QWindow;

namespace Fennick {

/// Where a window opens.
struct WindowPlacement
{
    /// The window's own area, inside its frame.
    QRect Geometry;
    /// The size wanted did not fit, so the window fills the area; a window manager then fits the frame in as well.
    bool Maximized = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

/// The place of a window whose frame has those margins in the area of the screen that windows may take,
/// `available`: at the `kept` size of an earlier run, or else at 1280 by 820 pixels, grown on a large screen to about
/// three quarters of it; at least `minimum`; never so large that the frame runs out of the area, and with the frame
/// centred in it.
WindowPlacement PlaceWindow(const QRect& available, const QMargins& frame, const std::optional<QSize>& kept,
                            QSize minimum);

/// Places a window that has not been shown yet so on its screen, leaving room for the frame where it is known
/// already. Its minimum size is held within the screen too.
WindowPlacement PlaceOnScreen(QWindow& window, const std::optional<QSize>& kept);

/// Shows a window placed so, filling the area where the placement says. A window manager of X11 frames a window only
/// as it first shows, so the window is placed again then, at the size it has, where its frame does not lie centred
/// within the area.
void ShowPlaced(QWindow& window, const WindowPlacement& placement);

/// What a window was like while it showed, to open it so again: the size that it had of its own, while it neither
/// filled the screen nor was made small, whether it filled the screen, and on which. A window manager may tell of
/// the size that fills the screen before or after it tells that the window fills it; that size is never taken for
/// the window's own.
class WindowStateFollower : public QObject
{
public:
    /// Follows the window from now on, until it is hidden.
    explicit WindowStateFollower(QWindow& window);

    /// None until the window has shown at a size of its own.
    std::optional<QSize> NormalSize() const { return normalSize_; }
    bool Maximized() const { return maximized_; }
    QString ScreenName() const { return screenName_; }

private:
    void FollowSize();
    void FollowState();
    void FollowScreen();

    QWindow& window_;
    std::optional<QSize> normalSize_;
    std::optional<QSize> sizeBefore_;
    bool maximized_ = false;
    QString screenName_;
};

} // namespace Fennick
