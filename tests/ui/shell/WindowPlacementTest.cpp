/*
 * Checks that a window opens inside its screen's available area, centred by its frame, at a
 * remembered or default size, and that the size it had before filling the screen survives. The
 * calculation is tested alone with plain rectangles, then through real windows on off-screen
 * screens, then through the whole application over several launches that share settings. Tests
 * that need the prepared screens skip on other platforms. Tests that need a window manager run
 * twice: without an environment variable they start themselves again on an X server of their own,
 * and with it they do the measuring.
 */
#include "ui/kit/screens/WindowPlacement.h"

#include "common/settings/ApplicationSettings.h"
#include "support/application/ApplicationTest.h"
#include "support/window/OwnDisplay.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace Brevant {
namespace {

using Fennick::PlaceWindow;
using Fennick::WindowPlacement;

// Bounds a kept size from below, but not the area: a kept width of 100 becomes 360, while an area
// of 320 by 400 is still filled exactly, although it is smaller than this.
constexpr QSize kMinimum(360, 480);

// With nothing kept, the window is 1280 by 820, or less where the area is smaller. What is centred
// is the window with its frame; the expected geometry is that of the window without it.
TEST(WindowPlacement, OpensWithinTheAreaCentredAtASizeThatSuitsIt)
{
    struct Case
    {
        const char* name;
        QRect available;
        // Empty when no size is remembered, which selects the default size.
        std::optional<QSize> kept;
        WindowPlacement expected;
        // Stands last so that rows can leave it out; they then get margins of zero, a window
        // without a frame.
        QMargins frame;
    };
    // A window manager's frame, with the title above.
    const QMargins frame(4, 28, 4, 4);
    // On 2560 by 1440 the height is 1440 * 3/4 = 1080 and the width keeps the shape of 1280 by
    // 820: 1080 * 1280 / 820 = 1686, leaving (2560 - 1686) / 2 = 437 at the left. At 1080 high,
    // three quarters would be 810, so 820 stays. With the frame on 1920 by 1080, the outside is
    // 1288 by 852, its corner at 316, 114, and the window begins 4 and 28 further in, at 320, 142.
    // A size that has to be cut to the area in either direction also gives Maximized.
    const Case cases[] = {
        {"room to spare", {0, 0, 1400, 900}, {}, {{60, 40, 1280, 820}, false}},
        {"a common screen", {0, 0, 1920, 1080}, {}, {{320, 130, 1280, 820}, false}},
        {"a panel above", {0, 32, 1920, 1048}, {}, {{320, 146, 1280, 820}, false}},
        {"too low", {0, 0, 1280, 800}, {}, {{0, 0, 1280, 800}, true}},
        {"a telephone", {0, 0, 360, 740}, {}, {{0, 0, 360, 740}, true}},
        {"large: three quarters of the height", {0, 0, 2560, 1440}, {}, {{437, 180, 1686, 1080}, false}},
        {"a second screen", {1920, 0, 2560, 1440}, {}, {{2357, 180, 1686, 1080}, false}},
        {"kept", {0, 0, 1920, 1080}, QSize(1000, 700), {{460, 190, 1000, 700}, false}},
        {"kept on a larger screen", {0, 0, 1280, 800}, QSize(2000, 700), {{0, 50, 1280, 700}, true}},
        {"kept smaller than allowed", {0, 0, 1920, 1080}, QSize(100, 900), {{780, 90, 360, 900}, false}},
        {"smaller than allowed", {0, 0, 320, 400}, {}, {{0, 0, 320, 400}, true}},
        {"framed, the frame centred", {0, 0, 1920, 1080}, {}, {{320, 142, 1280, 820}, false}, frame},
        {"framed, too low with the frame", {0, 0, 1536, 840}, {}, {{128, 28, 1280, 808}, true}, frame},
        {"framed, kept as large as the screen", {0, 0, 1280, 800}, QSize(1280, 800), {{4, 28, 1272, 768}, true}, frame},
        {"framed, kept", {0, 0, 1440, 900}, QSize(1000, 700), {{220, 112, 1000, 700}, false}, frame},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = PlaceWindow(c.available, c.frame, c.kept, kMinimum);
        EXPECT_EQ(placement.Geometry, c.expected.Geometry) << c.name;
        EXPECT_EQ(placement.Maximized, c.expected.Maximized) << c.name;
    }
}

/// The distance of each side of the window's frame from that side of the screen's area.
QMargins Gaps(const QWindow& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // A negative side means that the frame sticks out there. QRect's right and bottom are the last
    // pixel inside, one less than left plus width, but both rectangles count that way, so the
    // difference is exact: a frame from 60 to 1339 in an area from 0 to 1399 has 60 on both sides.
    return {frame.left() - area.left(), frame.top() - area.top(), area.right() - frame.right(),
            area.bottom() - frame.bottom()};
}

/// Where a window and its frame lie, in which area, and in which states.
std::string Described(const QWindow& window)
{
    QString text;
    // The stream writes into text and ends with this statement, so text is complete when it is
    // converted below.
    QDebug(&text).nospace() << "framed at " << window.frameGeometry() << " by " << window.frameMargins()
                            << ", the window at " << window.geometry() << " in the area "
                            << window.screen()->availableGeometry() << ", " << window.windowStates();
    return text.toStdString();
}

/// Whether this process shows its windows off screen, on the screens that the window tests give themselves.
bool OnTheTestScreens()
{
    return QGuiApplication::platformName() == "offscreen";
}

// Takes the same rules through a real window, one for each screen, and checks what the window
// reports rather than what was calculated.
TEST(WindowPlacement, AWindowOpensWithinEachScreen)
{
    if (!OnTheTestScreens())
        GTEST_SKIP() << "the four screens are those given off screen; a real X server has its own";
    // The limits in the loop are only worth checking if the screens differ as planned, so an
    // unexpected set of screens stops the test here.
    ASSERT_EQ(QGuiApplication::screens().size(), 4);
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1400, 900));
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        QWindow window;
        // The screen has to be chosen before the placement is calculated, as PlaceOnScreen gets
        // only the window and the kept size.
        window.setScreen(screen);
        window.setMinimumSize(kMinimum);
        Fennick::ShowPlaced(window, Fennick::PlaceOnScreen(window, std::nullopt));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20'000));
        EXPECT_EQ(window.screen(), screen);
        const QMargins gaps = Gaps(window);
        // The smallest of the four gaps is enough: if it is not negative, no side sticks out.
        EXPECT_GE(std::min({gaps.left(), gaps.top(), gaps.right(), gaps.bottom()}), 0) << "within the screen";
        // An odd remainder cannot be halved in whole pixels, so the two sides may differ by one.
        EXPECT_LE(std::abs(gaps.left() - gaps.right()), 1) << "centred";
        EXPECT_LE(std::abs(gaps.top() - gaps.bottom()), 1) << "centred";
        const QSize area = screen->availableGeometry().size();
        // The default width is 1280, so an area wider than 1300 has more than 20 pixels left to
        // share between the two sides, before any frame.
        if (area.width() > 1300) {
            EXPECT_GT(gaps.left(), 0) << "room around it";
            EXPECT_GT(gaps.top(), 0) << "room around it";
        }
        if (area.width() >= 2 * 1280) {
            EXPECT_GT(window.width(), 1280) << "grown with the screen";
        }
        // The default height of 820 no longer fits, so the placement must have asked for a
        // maximized window.
        if (area.height() < 820) {
            EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized) << "filling it";
        }
    }
}

// The follower must keep 600 by 400 as the normal size while the window fills the screen,
// whichever of size and state changes first. With the size first, the window is for a moment as
// large as the screen without being marked as maximized, and that size must not stay as its own.
TEST(WindowPlacement, TheSizeThatFillsTheScreenIsNeverTakenForTheWindowsOwn)
{
    if (!OnTheTestScreens())
        GTEST_SKIP() << "the order in which a window manager tells of a change is its own";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A window manager tells of the size first, or of the state.
    for (const bool sizeFirst : {true, false}) {
        SCOPED_TRACE(sizeFirst ? "size first" : "state first");
        QWindow window;
        // The width of 700 differs from the 600 asked for below, so that the first resize gives a
        // signal to wait for.
        window.setGeometry(100, 100, 700, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Declared after the window, so it is destroyed before the window it follows.
        const Fennick::WindowStateFollower follower(window);
        // The window hears of a new size after its platform has it.
        int resizes = 0;
        QObject::connect(&window, &QWindow::widthChanged, [&] { ++resizes; });
        // Makes a change and waits until the window has told of a new width. The count is taken
        // before the change, so a signal sent during the call counts too. Each change passed in
        // must alter the width; one of the height alone would wait in vain.
        const auto resized = [&](const std::function<void()>& change) {
            const int before = resizes;
            change();
            return WaitUntil([&] { return resizes > before; });
        };

        ASSERT_TRUE(resized([&] { window.resize(600, 400); }));
        EXPECT_EQ(follower.NormalSize(), QSize(600, 400));
        if (sizeFirst) {
            ASSERT_TRUE(resized([&] {
                // The margins are taken off so that the frame, not the window inside it, covers
                // the area once its corner is moved there.
                window.setGeometry(area.marginsRemoved(window.frameMargins()));
                window.setFramePosition(area.topLeft());
            }));
            window.setWindowStates(Qt::WindowMaximized);
        } else {
            ASSERT_TRUE(resized([&] { window.setWindowStates(Qt::WindowMaximized); }));
        }
        ASSERT_EQ(window.frameGeometry(), area);
        EXPECT_TRUE(follower.Maximized());
        EXPECT_EQ(follower.NormalSize(), QSize(600, 400));

        // This replaces the maximized state instead of adding to it, so the window's own states no
        // longer say that it filled the screen; the follower has to remember it.
        window.setWindowStates(Qt::WindowMinimized);
        EXPECT_TRUE(follower.Maximized()) << "it fills the screen again when it comes back";
        window.setWindowStates(Qt::WindowNoState);
        EXPECT_FALSE(follower.Maximized());
        // Once the window is back to normal, new sizes must be followed again, not held at 600 by
        // 400.
        ASSERT_TRUE(resized([&] { window.resize(500, 300); }));
        EXPECT_EQ(follower.NormalSize(), QSize(500, 300));
    }
}

// Marks the inner run. Without it in the environment of the new process, that process would take
// the outer branch again and start yet another run.
constexpr auto kWindowManagerVariable = "QUILLON_TEST_WINDOW_MANAGER";

/// Runs the current test again on an X server of its own, of that size, under a window manager.
testing::AssertionResult PassesUnderAWindowManager(const QString& screen)
{
    QProcessEnvironment environment;
    environment.insert(kWindowManagerVariable, "openbox");
    return PassesOnItsOwnDisplay({.Screen = screen, .WindowManager = true, .Environment = environment});
}

/// A window manager of X11 frames a window only once it shows, so its frame is not known when the window is placed.
TEST(WindowPlacement, TheFrameOpensWithinTheScreenUnderAWindowManager)
{
    // The outer run only starts the inner ones, one for each screen size, and measures nothing
    // itself. A failure on one size does not keep the others from being tried.
    if (!qEnvironmentVariableIsSet(kWindowManagerVariable)) {
        for (const char* screen : {"1536x840", "1280x800", "1440x900"})
            EXPECT_TRUE(PassesUnderAWindowManager(screen)) << screen;
        return;
    }
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Nothing kept, a size that fits only without its frame, and a size that fits with it.
    const std::optional<QSize> sizes[] = {std::nullopt, area, QSize(1000, 700)};
    for (const std::optional<QSize>& kept : sizes) {
        SCOPED_TRACE(kept ? testing::Message() << "kept " << kept->width() << "x" << kept->height()
                          : testing::Message() << "at first");
        QWindow window;
        window.setMinimumSize(kMinimum);
        Fennick::ShowPlaced(window, Fennick::PlaceOnScreen(window, kept));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20'000)) << "the window shows";
        // Margins of zero mean that the frame has not come yet. Without that condition, a bare
        // window inside the area would end the wait before the frame could push a side out.
        const auto within = [&] {
            const QMargins gaps = Gaps(window);
            return !window.frameMargins().isNull() &&
                   std::min({gaps.left(), gaps.top(), gaps.right(), gaps.bottom()}) >= 0;
        };
        const bool placed = WaitUntil(within);
        // Described only after the wait, so that a failure below shows the state the window ended
        // in.
        SCOPED_TRACE(Described(window));
        EXPECT_TRUE(placed) << "the frame lies within the screen";
        const QMargins gaps = Gaps(window);
        if (kept == QSize(1000, 700)) {
            EXPECT_EQ(window.size(), *kept);
            EXPECT_LE(std::abs(gaps.left() - gaps.right()), 1) << "the frame centred";
            EXPECT_LE(std::abs(gaps.top() - gaps.bottom()), 1) << "the frame centred";
        }
        // The kept size equals the area, so any frame makes it too large, even though the bare
        // window would fit.
        if (kept == area) {
            EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized)
                << "too large with its frame, so it fills the screen";
        }
    }
}

using MainWindowPlacement = ApplicationTest;

// Each Launch and Quit is one run of the application, and the size has to pass from one run to the
// next through the settings. The first screen is 1400 by 900, so both 1280 by 820 and 1000 by 700
// fit.
TEST_F(MainWindowPlacement, TheWindowOpensWithinItsScreenAtTheSizeItWasLeftAt)
{
    if (!OnTheTestScreens())
        GTEST_SKIP() << "the sizes expected are those of the first screen given off screen";
    const auto expectWithin = [&](QSize size, const char* when) {
        QWindow& shown = window.Window();
        EXPECT_EQ(shown.size(), size) << when;
        const QMargins gaps = Gaps(shown);
        EXPECT_GE(std::min({gaps.left(), gaps.top(), gaps.right(), gaps.bottom()}), 0) << when;
        EXPECT_LE(std::abs(gaps.left() - gaps.right()), 1) << when;
        EXPECT_LE(std::abs(gaps.top() - gaps.bottom()), 1) << when;
        const QRectF settings = window.Bounds("btnSettings");
        EXPECT_LE(settings.bottom(), shown.height()) << "the whole menu shows, " << when;
        // QRectF's bottom is top plus height, whereas QRect's is one less. For an area from 0 with
        // a height of 900 that is 900 against 899, so the conversion lets a button end exactly at
        // the edge.
        EXPECT_LE(shown.mapToGlobal(settings.bottomLeft()).y(), QRectF(shown.screen()->availableGeometry()).bottom())
            << "the whole menu shows on the screen, " << when;
    };
    Launch();
    expectWithin({1280, 820}, "at first");
    window.Resize(1000, 700);
    Quit();

    Launch();
    expectWithin({1000, 700}, "as it was left");
    Quit();

    // As from a larger screen, or from a window that filled one.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Set between two runs, so that the next Launch finds it as the remembered size.
    ApplicationSettings::Instance().WindowSize.Set({3000, 2000});
    Launch();
    // The frame belongs to the shown window, so it can only be read after Launch. The size
    // expected inside it is the area less these margins.
    const QMargins frame = window.Window().frameMargins();
    expectWithin(area.shrunkBy(frame), "when it was larger than the screen");
    EXPECT_TRUE(window.Window().windowStates() & Qt::WindowMaximized);
    window.Window().showMaximized();
    Quit();
    // Neither the size cut to this screen nor the maximized one may replace the remembered one, so
    // that 3000 by 2000 can still be used on a larger screen.
    EXPECT_EQ(ApplicationSettings::Instance().WindowSize(), (std::vector{3000, 2000}))
        << "a window that fills the screen keeps the size from before";
}

// Gives nullptr when no screen has that name, so the result is asserted before use. The screens
// belong to Qt and are not to be deleted.
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Four runs follow one window: left filling the large screen, opened there again, opened when its
// screen is gone, and opened after it was left at its normal size.
TEST_F(MainWindowPlacement, AWindowLeftFillingItsScreenFillsItAgain)
{
    if (!OnTheTestScreens())
        GTEST_SKIP() << "the screens are those given off screen";
    QScreen* large = ScreenNamed("4 large");
    ASSERT_TRUE(large);
    // The state alone is not enough: the window could be marked as maximized on the wrong screen,
    // or before its frame has reached the edges.
    const auto fills = [&](QScreen* screen) {
        const QWindow& shown = window.Window();
        return shown.screen() == screen && (shown.windowStates() & Qt::WindowMaximized) &&
               shown.frameGeometry() == screen->availableGeometry();
    };

    Launch();
    window.Resize(1000, 700);
    // Moved before it is maximized, so that it fills this screen and not the first one.
    window.Window().setScreen(large);
    window.Window().showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return fills(large); }));
    Quit();

    Launch();
    EXPECT_TRUE(WaitUntil([&] { return fills(large); })) << "on the screen it filled";
    window.Window().showNormal();
    EXPECT_TRUE(WaitUntil([&] { return window.Window().size() == QSize(1000, 700); })) << "restored to its own size";
    EXPECT_EQ(window.Window().screen(), large);
    window.Window().showMaximized();
    Quit();

    // No screen has this name, so the next run has to fall back to the first screen, still
    // maximized and with the normal size intact.
    ApplicationSettings::Instance().WindowScreen.Set("5 gone");
    Launch();
    EXPECT_TRUE(WaitUntil([&] { return fills(QGuiApplication::primaryScreen()); }))
        << "on the first screen, that one being gone";
    window.Window().showNormal();
    EXPECT_TRUE(WaitUntil([&] { return window.Window().size() == QSize(1000, 700); }));
    Quit();

    // The run before ended after showNormal, so the maximized state must have been cleared in the
    // settings as well.
    Launch();
    EXPECT_FALSE(window.Window().windowStates() & Qt::WindowMaximized) << "as it was left";
    EXPECT_EQ(window.Window().size(), QSize(1000, 700));
}

/// A window manager of X11 tells of the size of a window that fills the screen, and that it fills it, one by one.
TEST_F(MainWindowPlacement, AWindowLeftFillingTheScreenFillsItAgainUnderAWindowManager)
{
    if (!qEnvironmentVariableIsSet(kWindowManagerVariable)) {
        EXPECT_TRUE(PassesUnderAWindowManager("1920x1080"));
        return;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto fills = [&] {
        const QWindow& shown = window.Window();
        return (shown.windowStates() & Qt::WindowMaximized) && shown.frameGeometry() == area;
    };
    // Size and state may arrive separately, so the wait ends only when both are right; checking
    // either alone could succeed halfway through the change.
    const auto restoresTo = [&](QSize size) {
        window.Window().showNormal();
        return WaitUntil(
            [&] { return window.Window().windowStates() == Qt::WindowNoState && window.Window().size() == size; });
    };

    Launch();
    window.Resize(1000, 700);
    window.Window().showMaximized();
    ASSERT_TRUE(WaitUntil(fills));
    Quit();
    // The size from before is saved, not the size of the area, even though the window filled the
    // screen when it was closed.
    EXPECT_EQ(ApplicationSettings::Instance().WindowSize(), (std::vector{1000, 700}));

    Launch();
    EXPECT_TRUE(WaitUntil(fills)) << "filling the screen again";
    EXPECT_TRUE(restoresTo({1000, 700})) << "restored to its own size";
    // A second size shows that the follower goes on in a window that opened maximized: restoring
    // must now give 900 by 600, not the 1000 by 700 loaded at launch.
    window.Resize(900, 600);
    window.Window().showMaximized();
    ASSERT_TRUE(WaitUntil(fills));
    EXPECT_TRUE(restoresTo({900, 600}));
    Quit();

    Launch();
    EXPECT_FALSE(window.Window().windowStates() & Qt::WindowMaximized) << "as it was left";
    // Waited for, since under a window manager the final size may come only after the window
    // shows.
    EXPECT_TRUE(WaitUntil([&] { return window.Window().size() == QSize(900, 600); }));
}

} // namespace
} // namespace Brevant
