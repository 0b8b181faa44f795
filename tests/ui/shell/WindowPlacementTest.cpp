#include "ui/kit/screens/WindowPlacement.h"

#include "common/settings/ApplicationSettings.h"
#include "support/application/ApplicationTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace Brevant {
namespace {

using Fennick::PlaceWindow;
using Fennick::WindowPlacement;

constexpr QSize kMinimum(360, 480);

TEST(WindowPlacement, OpensWithinTheAreaCentredAtASizeThatSuitsIt)
{
    struct Case
    {
        const char* name;
        QRect available;
        std::optional<QSize> kept;
        WindowPlacement expected;
    };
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
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = PlaceWindow(c.available, c.kept, kMinimum);
        EXPECT_EQ(placement.Geometry, c.expected.Geometry) << c.name;
        EXPECT_EQ(placement.Maximized, c.expected.Maximized) << c.name;
    }
}

/// The distance of each side of the window's frame from that side of the screen's area.
QMargins Gaps(const QWindow& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    return {frame.left() - area.left(), frame.top() - area.top(), area.right() - frame.right(),
            area.bottom() - frame.bottom()};
}

TEST(WindowPlacement, AWindowOpensWithinEachScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 4);
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1400, 900));
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        QWindow window;
        window.setScreen(screen);
        window.setMinimumSize(kMinimum);
        Fennick::ShowPlaced(window, Fennick::PlaceOnScreen(window, std::nullopt));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.screen(), screen);
        const QMargins gaps = Gaps(window);
        EXPECT_GE(std::min({gaps.left(), gaps.top(), gaps.right(), gaps.bottom()}), 0) << "within the screen";
        EXPECT_LE(std::abs(gaps.left() - gaps.right()), 1) << "centred";
        EXPECT_LE(std::abs(gaps.top() - gaps.bottom()), 1) << "centred";
        const QSize area = screen->availableGeometry().size();
        if (area.width() > 1300) {
            EXPECT_GT(gaps.left(), 0) << "room around it";
            EXPECT_GT(gaps.top(), 0) << "room around it";
        }
        if (area.width() >= 2 * 1280) {
            EXPECT_GT(window.width(), 1280) << "grown with the screen";
        }
        if (area.height() < 820) {
            EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized) << "filling it";
        }
    }
}

using MainWindowPlacement = ApplicationTest;

TEST_F(MainWindowPlacement, TheWindowOpensWithinItsScreenAtTheSizeItWasLeftAt)
{
    const auto expectWithin = [&](QSize size, const char* when) {
        QWindow& shown = window.Window();
        EXPECT_EQ(shown.size(), size) << when;
        const QMargins gaps = Gaps(shown);
        EXPECT_GE(std::min({gaps.left(), gaps.top(), gaps.right(), gaps.bottom()}), 0) << when;
        EXPECT_LE(std::abs(gaps.left() - gaps.right()), 1) << when;
        EXPECT_LE(std::abs(gaps.top() - gaps.bottom()), 1) << when;
        EXPECT_LE(window.Bounds("btnSettings").bottom(), size.height()) << "the whole menu shows, " << when;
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
    ApplicationSettings::Instance().WindowSize.Set({3000, 2000});
    Launch();
    const QMargins frame = window.Window().frameMargins();
    expectWithin(area.shrunkBy(frame), "when it was larger than the screen");
    EXPECT_TRUE(window.Window().windowStates() & Qt::WindowMaximized);
    window.Window().showMaximized();
    Quit();
    EXPECT_EQ(ApplicationSettings::Instance().WindowSize(), (std::vector{3000, 2000}))
        << "a window that fills the screen keeps the size from before";
}

} // namespace
} // namespace Brevant
