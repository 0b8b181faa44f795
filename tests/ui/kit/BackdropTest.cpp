#include "support/base/TemporaryHome.h"
#include "support/window/OpenGlRun.h"
#include "support/window/WindowDriver.h"
#include "ui/kit/screens/Screen.h"
#include "ui/kit/theme/StandardTheme.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace Fennick {
namespace {

using namespace Brevant;

QUrl Fixture(const QString& name)
{
    return QUrl::fromLocalFile(SourcePath("tests/ui/kit/" + name + ".qml"));
}

struct DialogBackdrop : testing::Test
{
    /// The grey levels of a row of pixels, from x to x + width.
    std::vector<int> Row(int x, int y, int width) const
    {
        const QImage image = host.Window().grabWindow();
        std::vector<int> row;
        for (int i = x; i < x + width; ++i)
            row.push_back(qGray(image.pixel(i, y)));
        return row;
    }

    /// How far the grey levels of a row of pixels lie apart.
    int Contrast(int x, int y, int width) const
    {
        const auto row = Row(x, y, width);
        const auto [low, high] = std::ranges::minmax(row);
        return high - low;
    }

    /// The largest step from one pixel to the next, as a share of the whole rise along the row.
    double SteepestStep(int x, int y, int width) const
    {
        const auto row = Row(x, y, width);
        int steepest = 0;
        for (size_t i = 1; i < row.size(); ++i)
            steepest = std::max(steepest, std::abs(row[i] - row[i - 1]));
        return double(steepest) / std::max(1, std::abs(row.back() - row.front()));
    }

    TemporaryHome home;
    WindowDriver window;
    ScreenHost host{Fixture("Stripes")};
};

// In an 800 by 600 window the large dialog stands at x = 80, the small one at x = 140; both reach past y = 300.

TEST_F(DialogBackdrop, BlursOneCopyOfWhatLiesBehindIt)
{
    if (RanWithOpenGl())
        return;
    Screen dialog(Fixture("Gallery"));
    dialog.Show();
    ASSERT_TRUE(window.Shows("Controls"));
    EXPECT_TRUE(WaitUntil([&] { return Contrast(8, 300, 48) < 24; })) << Contrast(8, 300, 48);
    // The copy was taken although the window had not drawn yet as the dialog opened: the blurred stripes show darker
    // than the window's own colour beside them.
    const QImage opened = host.Window().grabWindow();
    EXPECT_GT(qGray(opened.pixel(780, 300)) - qGray(opened.pixel(30, 300)), 30);

    // Nothing of the dialog is in its own copy: beside its card the backdrop grows only darker, with the shadow.
    const auto beside = Row(64, 300, 16);
    EXPECT_LE(*std::max_element(beside.end() - 4, beside.end()), *std::max_element(beside.begin(), beside.begin() + 4));

    // What changes behind the dialog afterwards stays out of its copy, on the stripes and on the window's own colour.
    const QImage before = host.Window().grabWindow();
    host.Window().setProperty("stripe", QColor("red"));
    host.Window().setColor("red");
    QTest::qWait(300);
    const QImage after = host.Window().grabWindow();
    for (const QPoint point : {QPoint(30, 300), QPoint(780, 300)})
        EXPECT_LT(std::abs(qRed(after.pixel(point)) - qRed(before.pixel(point))) +
                      std::abs(qGreen(after.pixel(point)) - qGreen(before.pixel(point))),
                  8)
            << point.x() << ": " << before.pixelColor(point).name().toStdString() << " became "
            << after.pixelColor(point).name().toStdString();

    // A second dialog blurs the first one too: the first one's edge is soft, and its card shows lighter than the
    // stripes beside it.
    const int sharpEdge = Contrast(60, 300, 40);
    EXPECT_GT(SteepestStep(60, 300, 40), 0.6);
    Screen note(Fixture("Note"));
    note.Show();
    ASSERT_TRUE(window.Shows("Note"));
    EXPECT_TRUE(WaitUntil([&] { return SteepestStep(60, 300, 40) < 0.35; })) << SteepestStep(60, 300, 40);
    EXPECT_GT(Contrast(60, 300, 40), sharpEdge / 3);
    // In a wider window the first dialog moves to x = 180, and so does its copy behind the second one.
    window.Resize(1000, 600);
    EXPECT_TRUE(WaitUntil([&] { return Contrast(160, 300, 40) > 2 * Contrast(60, 300, 40); }))
        << Contrast(160, 300, 40) << " at 180, " << Contrast(60, 300, 40) << " at 80";
    window.Resize(800, 600);

    // Another theme is copied anew, for the theme's own dialog to show it.
    const int light = qGray(host.Window().grabWindow().pixel(30, 300));
    QuillonColors::InitializeThemeColors(StandardThemes()[1].Colors);
    // A darker scrim alone would leave it lighter than half.
    EXPECT_TRUE(WaitUntil([&] { return qGray(host.Window().grabWindow().pixel(30, 300)) < light / 2; })) << light;
    QuillonColors::InitializeThemeColors({});
}

TEST_F(DialogBackdrop, CopiesAgainWhenAnyColourOfTheThemeChanges)
{
    if (RanWithOpenGl())
        return;
    Screen dialog(Fixture("Gallery"));
    dialog.Show();
    ASSERT_TRUE(window.Shows("Controls"));
    ASSERT_TRUE(WaitUntil([&] { return Contrast(8, 300, 48) < 24; })) << Contrast(8, 300, 48);
    const auto pixel = [&] { return host.Window().grabWindow().pixelColor(770, 20); };
    ASSERT_GT(pixel().red(), pixel().blue()) << pixel().name().toStdString();

    // The theme's own dialog changes one colour at a time: the patch of the selection's colour turns from red to blue.
    QuillonColors::ThemeColors colors = QuillonColors::Theme();
    colors.SelectionColor = QColor(0, 0, 255);
    QuillonColors::InitializeThemeColors(colors);
    EXPECT_TRUE(WaitUntil([&] { return pixel().blue() > pixel().red(); })) << pixel().name().toStdString();
    QuillonColors::InitializeThemeColors({});
}

// A side bar closes as the window is left, also beneath a dialog; the dialog's copy of it must not outlive it, which
// the window driver would hear of as a QML error.
TEST_F(DialogBackdrop, LetsGoOfAPopupBeneathAsItCloses)
{
    if (RanWithOpenGl())
        return;
    Screen sideBar(Fixture("SideBar"));
    const QSignalSpy gone(&sideBar, &Screen::Closed);
    sideBar.Show();
    ASSERT_TRUE(window.Shows("Options"));
    Screen dialog(Fixture("Gallery"));
    dialog.Show();
    ASSERT_TRUE(window.Shows("Controls"));

    sideBar.close();
    EXPECT_TRUE(WaitUntil([&] { return gone.count() == 1; }));
    window.Settle();
    EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(DialogBackdrop, DimsWithoutBlurWhereShadersDoNotDraw)
{
    Screen dialog(Fixture("Gallery"));
    dialog.Show();
    ASSERT_TRUE(window.Shows("Controls"));
    window.Settle();
    EXPECT_GT(Contrast(8, 300, 48), 100);
    // The dialog itself shows: its card is lighter than the dimmed stripes.
    EXPECT_GT(qGray(host.Window().grabWindow().pixel(100, 300)), qGray(host.Window().grabWindow().pixel(9, 300)));
}

} // namespace
} // namespace Fennick
