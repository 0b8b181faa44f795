#include "common/settings/ApplicationSettings.h"
#include "support/application/ApplicationTest.h"
#include "ui/kit/theme/StandardTheme.h"

namespace Brevant {
namespace {

struct WindowColoursTest : ApplicationTest
{
    ~WindowColoursTest() override { QuillonColors::InitializeThemeColors({}); }

    /// The colour drawn a few pixels inside the item's left edge, halfway down.
    QColor DrawnInside(const QString& name)
    {
        const QRectF bounds = window.Bounds(name);
        return window.Window().grabWindow().pixelColor(QPoint(int(bounds.left()) + 4, int(bounds.center().y())));
    }

    /// Within one step of rounding.
    static bool Near(const QColor& drawn, const QColor& expected)
    {
        return std::abs(drawn.red() - expected.red()) <= 1 && std::abs(drawn.green() - expected.green()) <= 1 &&
               std::abs(drawn.blue() - expected.blue()) <= 1;
    }
};

TEST_F(WindowColoursTest, TopBarButtonAndTodayAreDrawnInTheChosenColours)
{
    struct Case
    {
        int theme;
        const char* chromeSeen; // the chrome at alpha 0xCF over the background
        const char* add;        // the theme colour, or the top bar's text where that would not show on it
        const char* calendar;   // the calendar's colour at alpha 0xCF over the background
    };
    // A new installation's theme, grey on white with a red today, and the dark one with a grey theme colour.
    const Case cases[] = {{4, "#cccccc", "#696969", "#f1f1f1"}, {2, "#242528", "#ffffff", "#242528"}};
    LaunchWithAccount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        const auto& chosen = Fennick::StandardThemes()[c.theme - 1].Colors;
        QuillonColors::InitializeThemeColors(chosen);
        window.Settle();

        const QRectF bar = window.Bounds("btnSync");
        const QColor drawnBar = window.Window().grabWindow().pixelColor(QPoint(int(bar.left()) - 6, 4));
        EXPECT_TRUE(Near(drawnBar, QColor(c.chromeSeen))) << drawnBar.name().toStdString();

        const QColor add = DrawnInside("btnAdd");
        EXPECT_TRUE(Near(add, QColor(c.add))) << add.name().toStdString();
        const QColor today = window.Item("todayCircle").property("color").value<QColor>();
        EXPECT_EQ(today, chosen.SelectionColor) << today.name().toStdString();
        const QRectF circle = window.Bounds("todayCircle");
        const QColor drawnToday =
            window.Window().grabWindow().pixelColor(QPoint(int(circle.center().x()), int(circle.top()) + 2));
        EXPECT_TRUE(Near(drawnToday, chosen.SelectionColor)) << drawnToday.name().toStdString();

        // The title and the calendar in the chosen colours, which read there.
        EXPECT_EQ(window.Item("March").property("ink").value<QColor>(), chosen.HeaderTextColor);
        const QRectF cells = window.Bounds("monthCells");
        const QColor drawnCell = window.Window().grabWindow().pixelColor(
            QPoint(int(cells.left() + 0.93 * cells.width()), int(cells.top() + 0.3 * cells.height())));
        EXPECT_TRUE(Near(drawnCell, QColor(c.calendar))) << drawnCell.name().toStdString();

        QColor chrome = chosen.ChromeBackgroundColor;
        chrome.setAlpha(0xCF);
        EXPECT_EQ(window.Item("chrome").property("color").value<QColor>(), chrome);
    }
}

TEST_F(WindowColoursTest, ActiveFilterIsAFunnelInTheSelectionColourOnTheTitleColour)
{
    service->Calendars.push_back({"work", "Work", 4});
    service->Put({Appointment("Review", "2024-03-15 09:00")}, "work");
    LaunchWithAccount();
    const QColor plain = DrawnInside("btnFilter");
    window.Click("btnFilter");
    window.Click("Work");
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("Review"));

    const auto& chosen = QuillonColors::Theme();
    EXPECT_TRUE(Near(DrawnInside("btnFilter"), chosen.HeaderTextColor))
        << DrawnInside("btnFilter").name().toStdString();
    EXPECT_EQ(window.Item("btnFilter").property("ink").value<QColor>(), chosen.SelectionColor);

    window.Click("btnFilter");
    window.Click("Work");
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Shows("Review"));
    EXPECT_EQ(DrawnInside("btnFilter"), plain);
}

} // namespace
} // namespace Brevant
