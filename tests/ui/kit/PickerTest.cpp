#include "common/time/ApplicationDates.h"
#include "common/time/TimeConfiguration.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/window/WindowDriver.h"
#include "ui/kit/pickers/DateField.h"
#include "ui/kit/pickers/TimeField.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/kit/theme/Contrast.h"
#include "ui/kit/theme/StandardTheme.h"
#include "ui/kit/theme/Theme.h"

namespace Fennick {
namespace {

using namespace Brevant;

struct Pickers : testing::Test
{
    Pickers()
    {
        ApplicationDates::Reset();
        date.SetSelectedDate(At("2024-03-02 14:30:10").AddMilliseconds(250));
        time.SetTime(At("2024-03-02 14:05"));
    }

    TemporaryHome home;
    ScopedClock clock{"Europe/Amsterdam", "2024-03-12 09:00"};
    DateField date;
    TimeField time;
    WindowDriver window;
    ScreenHost host{QUrl::fromLocalFile(SourcePath("tests/ui/kit/PickerForm.qml")),
                    {{"date", QVariant::fromValue(&date)}, {"time", QVariant::fromValue(&time)}}};
};

TEST_F(Pickers, PickingADayKeepsTheTimeOfDay)
{
    window.Click("date");
    EXPECT_EQ(date.DayNames().front(), "Mon");
    window.Screenshot("date-picker");
    window.Click("Friday, March 15, 2024");
    EXPECT_EQ(date.SelectedDate(), At("2024-03-15 14:30:10"));
    ASSERT_TRUE(window.Hides("March 2024"));

    window.Click("date");
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return})
        window.Press(key);
    EXPECT_EQ(date.SelectedDate(), At("2024-04-21 14:30:10"));
}

TEST_F(Pickers, TheChosenDayAndTodayAreMarkedInTheColourOfTodayAndSelection)
{
    // The theme with a maroon theme colour and a red today.
    const auto& chosen = StandardThemes()[14].Colors;
    ASSERT_NE(chosen.ThemeColor, chosen.SelectionColor);
    QuillonColors::InitializeThemeColors(chosen);
    window.Click("date");
    window.Settle();
    window.Screenshot("date-picker-selection");
    const QImage drawn = window.Window().grabWindow();
    QuillonColors::InitializeThemeColors({});
    const auto drawnInside = [&](const QString& day) {
        const QRectF bounds = window.Bounds(day);
        return drawn.pixelColor(QPoint(int(bounds.left()) + 4, int(bounds.center().y())));
    };
    const auto near = [](const QColor& drawn, const QColor& expected) {
        return std::abs(drawn.red() - expected.red()) <= 1 && std::abs(drawn.green() - expected.green()) <= 1 &&
               std::abs(drawn.blue() - expected.blue()) <= 1;
    };

    const QColor picked = drawnInside("Saturday, March 2, 2024");
    EXPECT_TRUE(near(picked, chosen.SelectionColor)) << picked.name().toStdString();
    const auto palette = ThemePalette::From(chosen, false);
    const QColor today = drawnInside("Tuesday, March 12, 2024");
    EXPECT_TRUE(near(today, Mix(palette.Surface, chosen.SelectionColor, palette.SurfaceSelectionSoft.alphaF())))
        << today.name().toStdString();
}

TEST_F(Pickers, DaysOutsideTheApplicationsWindowCannotBePicked)
{
    const DateTime last = ApplicationDates::Current().LastDayOfApplication.Date();
    date.Pick(last.AddDays(1));
    EXPECT_EQ(date.SelectedDate().Date(), At("2024-03-02"));

    date.moveByMonths(1200);
    EXPECT_FALSE(date.CanGoForward());
    date.pickCursor();
    EXPECT_EQ(date.SelectedDate().Date(), last);
}

TEST_F(Pickers, TheTimeFlyoutClosesAfterAnHourAndAMinute)
{
    window.Click("time");
    window.Screenshot("time-picker");
    window.Click("hour9");
    window.Click("hour3");
    EXPECT_EQ(time.Time(), At("2024-03-02 03:05"));
    window.Click("minute45");
    EXPECT_EQ(time.Time(), At("2024-03-02 03:45"));
    EXPECT_TRUE(window.Hides("txtMinutes"));
}

TEST_F(Pickers, TypedTimesCountWhenTheBoxIsLeft)
{
    window.Click("time");
    window.Type("9:37");
    window.Press(Qt::Key_Return);
    EXPECT_EQ(time.Time(), At("2024-03-02 09:37"));
    ASSERT_TRUE(window.Hides("txtMinutes"));

    window.Click("time");
    window.Fill("txtMinutes", "75");
    window.Click("OK");
    EXPECT_EQ(time.Time(), At("2024-03-02 09:00"));
}

TEST_F(Pickers, TwelveHourClock)
{
    TimeConfiguration::SetTimeDisplayFormat(TimeDisplayFormat::Hours12AmPm);
    EXPECT_EQ(time.Text(), "2:05 PM");
    EXPECT_EQ(time.HourLabels().mid(11, 3), QStringList({"11a", "12p", "1p"}));
    time.typeHour("12");
    EXPECT_EQ(time.Hour(), 12);
    time.typeHour("4");
    EXPECT_EQ(time.Hour(), 16);
}

} // namespace
} // namespace Fennick
