/*
 * Opens each kind of calendar view at chosen dates and sizes and checks the dates it reports, what
 * it draws and what it asks of the main page. Most tests put items in the service and sync before
 * Open; those that sync again later check that the open view follows the store. Expected dates
 * follow from the fixture's clock unless a test sets another. TakeRequests empties its list, so a
 * check sees only the requests made since the one before.
 */
#include "CalendarWindow.h"
#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "model/Model.h"
#include "store/Transaction.h"
#include "ui/calendar/hosts/PagedViewControl.h"
#include "ui/kit/theme/StandardTheme.h"

#include <QTest>

namespace Brevant {
namespace {

using enum ApplicationViewType;
using testing::ElementsAre;
using testing::IsEmpty;
using Views = CalendarWindow;

// March 2024 runs from Friday the 1st to Sunday the 31st; in weeks from Monday that is 26 February
// to 31 March, five rows of seven.
constexpr QSize kMarch(7, 5);

TEST_F(Views, EachReportsTheDatesOfWhatItShows)
{
    // A date given to an open view and what it must then report: the selected day, the day for a
    // new appointment, and the first and last day of its range.
    struct Case
    {
        ApplicationViewType Type;
        const char *Prepared, *Selected, *Add, *First, *Last;
    };
    // A week or month that holds today, the 13th, selects today; another selects its first day, so
    // the week of 9 June gives Monday the 3rd. A month gone by, February, still adds on today.
    // Dates beyond the calendar's reach move to its edge: 2031 becomes 1 January 2026, 2020
    // becomes 1 January 2023, and a list from March 2019 starts on 1 July 2019.
    const Case cases[] = {
        {Day, "2024-02-05 15:00", "2024-02-05", "2024-02-05", "2024-02-05", "2024-02-05"},
        {Week, "2024-03-17", "2024-03-13", "2024-03-13", "2024-03-11", "2024-03-17"},
        {Week, "2024-06-09", "2024-06-03", "2024-06-03", "2024-06-03", "2024-06-09"},
        {Month, "2024-03-31", "2024-03-13", "2024-03-13", "2024-03-01", "2024-03-31"},
        {Month, "2024-02-20", "2024-02-01", "2024-03-13", "2024-02-01", "2024-02-29"},
        {Month, "2024-05-20", "2024-05-01", "2024-05-01", "2024-05-01", "2024-05-31"},
        {Year, "2025-05-20", "2025-05-20", "2025-05-20", "2025-01-01", "2025-12-31"},
        {Year, "2031-05-20", "2026-01-01", "2026-01-01", "2026-01-01", "2026-12-31"},
        {Year, "2020-05-20", "2023-01-01", "2023-01-01", "2023-01-01", "2023-12-31"},
        {List, "2024-05-20 15:00", "2024-05-20", "2024-05-20", "2024-05-20", "2024-06-20"},
        {List, "2019-03-05", "2019-07-01", "2019-07-01", "2019-07-01", "2019-08-01"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.Type).toStdString() + " " + test.Prepared);
        Open(test.Type);
        // Open has prepared the view for 13 March, so this is a second call, on a view already on
        // screen.
        view->PrepareView(At(test.Prepared));
        window.Settle();
        EXPECT_EQ(view->GetSelectedDateTime(), At(test.Selected));
        EXPECT_EQ(view->GetAddAppointmentDateTime(), At(test.Add));
        EXPECT_EQ(view->GetViewDateRange(), std::pair(At(test.First), At(test.Last)));
    }
}

// The week from 30 December 2024 to 5 January 2025 lies in two months and two years. Each title
// button carries the date of its own end of the week: the first pair the 30th, the second pair the
// 5th.
TEST_F(Views, TodaysWeekIsFoundAcrossNewYear)
{
    clock.Set(At("2025-01-02 09:00"));
    Open(Week, "2024-12-30");
    EXPECT_EQ(view->GetSelectedDateTime(), At("2025-01-02"));
    for (const char* button : {"December", "2024", "January", "2025"})
        window.Click(button);
    EXPECT_THAT(TakeRequests(),
                ElementsAre("Month 2024-12-30", "Year 2024-12-30", "Month 2025-01-05", "Year 2025-01-05"));

    // 2 January 2024 is in a week 1 too, and the week shown, ISO week 1 of 2025, begins in 2024.
    // Comparing year and week number would take them for the same week; today is not in it, so its
    // Monday is selected.
    clock.Set(At("2024-01-02 09:00"));
    EXPECT_EQ(view->GetSelectedDateTime(), At("2024-12-30"));
}

TEST_F(Views, ClicksInAMonth)
{
    service->Put({Appointment("Lunch", "2024-03-18 12:00")});
    Synchronise();
    Open(Month);

    // The same cell, Wednesday the 6th, is clicked twice: near the top, on its number, it opens
    // the day, and low down, on empty space, it starts an appointment at noon. Row 0 of the week
    // numbers gives the week of 26 February.
    window.Click("Lunch");
    window.ClickAt(Cell("monthCells", kMarch, 2, 1, 0.05));
    window.ClickAt(Cell("monthCells", kMarch, 2, 1));
    window.ClickAt(Cell("weekNumbers", {1, 5}, 0, 0));
    window.Click("2024");
    EXPECT_THAT(TakeRequests(), ElementsAre("open Lunch", "Day 2024-03-06", "new 2024-03-06 12:00", "Week 2024-02-26",
                                            "Year 2024-03-01"));

    window.Drag(Cell("monthCells", kMarch, 2, 1), Cell("monthCells", kMarch, 3, 1));
    QTest::mouseClick(&window.Window(), Qt::RightButton, {}, Cell("monthCells", kMarch, 2, 1));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Views, AMonthFollowsTheStoreAndTheFilter)
{
    for (int number = 0; number < 6; ++number)
        service->Put({Appointment("Call", "2024-03-18 12:00")});
    Synchronise();
    Open(Month);
    ASSERT_TRUE(window.Shows("+2"));
    EXPECT_EQ(window.FindAll("Call").size(), 4);

    service->Put({Appointment("Lunch", "2024-03-19 12:00")});
    Synchronise();
    window.Settle();
    EXPECT_TRUE(window.Find("Call")) << "the old items stay during a reload";
    EXPECT_TRUE(window.Shows("Lunch"));

    // The items belong to the first calendar, so switching its category off empties the month,
    // with no sync between.
    GetModel().ViewSettings().SetState(service->Calendars[0].CategoryID, false);
    EXPECT_TRUE(window.Hides("Lunch"));
    EXPECT_FALSE(window.Find("+2"));
}

TEST_F(Views, AMonthShowsAnEditWhereItWas)
{
    // Put returns the event as the service keeps it; putting that one again with a new subject
    // edits it instead of adding a second.
    MemoryEvent lunch = service->Put({Appointment("Lunch", "2024-03-18 12:00")});
    service->Put({Appointment("Call", "2024-03-18 09:00")});
    Synchronise();
    Open(Month);
    ASSERT_TRUE(window.Shows("Lunch"));
    const QRectF place = window.Bounds("Lunch");

    lunch.Subject = "Lunch with Anna";
    service->Put(lunch);
    Synchronise();
    EXPECT_TRUE(window.Shows("Lunch with Anna"));
    EXPECT_TRUE(window.Hides("Lunch"));
    EXPECT_EQ(window.Bounds("Lunch with Anna"), place);
    EXPECT_TRUE(window.Find("Call"));
}

TEST_F(Views, ANarrowMonthKeepsItsCountsClearOfTheDayNumbers)
{
    for (int number = 0; number < 6; ++number)
        service->Put({Appointment("Call", "2024-03-14 12:00")});
    Synchronise();
    // The month of a window 360 pixels wide, beside the menu.
    for (const QSize size : {QSize(304, 640), QSize(1100, 780)}) {
        Open(Month, "2024-03-13", size);
        ASSERT_TRUE(window.Shows("Call"));
        // Cells with nothing left out can have a count too, with empty text; the one that says
        // something belongs to the 14th.
        const auto counts = window.FindAll("extraAppointments");
        const auto count = std::ranges::find_if(counts, [](QQuickItem* item) { return item->property("text") != ""; });
        ASSERT_NE(count, counts.end());
        const QRectF bounds = (*count)->mapRectToScene({{}, (*count)->size()});
        EXPECT_FALSE(bounds.intersects(window.Bounds("14"))) << size.width();
        const QRectF cells = window.Bounds("monthCells");
        // Thursday the 14th is column 3, so its right edge is four sevenths of the grid.
        EXPECT_LE(bounds.right(), cells.left() + 4 * cells.width() / 7) << "in its own day";
    }
    window.Screenshot("month-narrow-counts");
}

TEST_F(Views, AMonthsItemsAreWrittenInTheChosenTextColour)
{
    struct Case
    {
        int theme;
        QuillonColors::TextTheme text;
        QColor ink;
        bool tinted; // a pale tint of the calendar's colour, where the chosen text reads on the calendar
    };
    using enum QuillonColors::TextTheme;
    const Case cases[] = {
        {4, Light, Qt::white, false},
        {4, Dark, Qt::black, true},
        {2, Light, Qt::white, true},
    };
    service->Put({Appointment("Call", "2024-03-18 12:00")});
    Synchronise();
    Open(Month);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << " " << int(c.text));
        QuillonColors::ThemeColors chosen = Fennick::StandardThemes()[c.theme - 1].Colors;
        // The text choice replaces the theme's own before the colours are applied; the open view
        // must follow without being opened again.
        chosen.AppointmentTextTheme = c.text;
        QuillonColors::InitializeThemeColors(chosen);
        window.Settle();
        QQuickItem& call = window.Item("Call");
        EXPECT_EQ(call.property("light").toBool(), c.tinted);
        const auto* subject = call.findChild<QQuickItem*>("itemSubject");
        ASSERT_TRUE(subject);
        EXPECT_EQ(subject->property("color").value<QColor>(), c.ink);
    }
    // The colours are set by a static call and not held by the fixture, so the test puts the
    // default ones back.
    QuillonColors::InitializeThemeColors({});
}

TEST_F(Views, SettingsShapeTheMonth)
{
    Open(Month);
    // The probe is a strip of 40 by 4 pixels in the upper left of the 13th, a tenth of the cell
    // down, which the circle must touch.
    EXPECT_TRUE(window.Bounds("todayCircle")
                    .intersects(QRectF(Cell("monthCells", kMarch, 2, 2, 0.1) - QPoint(70, 0), QSize(40, 4))));
    EXPECT_FALSE(window.Find("todayBorder"));

    // With the whole day highlighted, a border round the cell takes the place of the circle. The
    // month is opened again, so this covers a new view, not one already open.
    ApplicationSettings::Instance().HighlightWholeCurrentDay.Set(true);
    ApplicationSettings::Instance().ShowWeeknumbers.Set(false);
    Open(Month);
    EXPECT_TRUE(window.Bounds("todayBorder").contains(Cell("monthCells", kMarch, 2, 2)));
    EXPECT_FALSE(window.Find("todayCircle"));
    EXPECT_FALSE(window.Find("weekNumbers"));
}

TEST_F(Views, PagesTurnWithButtonsKeysWheelAndFinger)
{
    service->Put({Appointment("In May", "2024-05-15 12:00")});
    Synchronise();
    Open(Month);
    const auto month = [&] { return view->GetViewDateRange().first.Month(); };

    window.Click("nextPage");
    window.Press(Qt::Key_Right);
    EXPECT_TRUE(window.Shows("In May"));
    window.Wheel({500, 400}, 1);
    window.Press(Qt::Key_PageUp);
    EXPECT_EQ(month(), 3);
    EXPECT_TRUE(window.Hides("In May"));

    QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(&window.Window(), screen).press(0, {900, 400});
    // Eight moves of 50 pixels carry the finger 400 to the left, which turns one page on, to
    // April; the swipe must not count as a tap on a day.
    for (int x = 850; x >= 500; x -= 50) {
        QTest::touchEvent(&window.Window(), screen).move(0, {x, 400});
        window.Settle();
    }
    QTest::touchEvent(&window.Window(), screen).release(0, {500, 400});
    window.Settle();
    EXPECT_EQ(month(), 4);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Views, CellsAndItemsAreReachedWithTheKeyboard)
{
    service->Put({Appointment("Lunch", "2024-03-18 12:00")});
    Synchronise();
    Open(Month);
    ASSERT_TRUE(window.Shows("Lunch"));

    // The number of stops before the grid is left open, but ten is the limit, so a grid that never
    // takes the focus fails the test instead of looping.
    for (int stop = 0; stop < 10 && !window.Item("monthCells").hasActiveFocus(); ++stop)
        window.Press(Qt::Key_Tab);
    // The position in the grid starts at 26 February: Down gives 4 March and Right the 5th. Tab
    // then goes from the grid to the item.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return})
        window.Press(key);
    EXPECT_THAT(TakeRequests(), ElementsAre("new 2024-03-05 12:00", "open Lunch"));

    window.Press(Qt::Key_PageDown);
    window.Press(Qt::Key_Return);
    EXPECT_THAT(TakeRequests(), IsEmpty()) << "an item that was turned away has lost the focus";
}

TEST_F(Views, TheFirstPagesOfTheCalendarAreBlank)
{
    // July 2019 is the first month with content; the page before it can be turned to, shows no
    // grid, and still lets the user go back.
    Open(Month, "2019-07-01");
    EXPECT_TRUE(window.Shows("July"));
    window.Press(Qt::Key_Left);
    EXPECT_TRUE(window.Hides("monthCells"));
    window.Press(Qt::Key_Right);
    EXPECT_TRUE(window.Shows("monthCells"));
}

TEST_F(Views, ClicksAndScrollingInAWeek)
{
    service->Put({Appointment("Early", "2024-03-12 05:00")});
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    Synchronise();
    Open(Week);

    const QRectF hours = window.Bounds("hourCells");
    // An hour is 44 pixels high: 308 is 7 * 44, so the week opens with 7:00 at the top.
    EXPECT_EQ(window.Bounds("hours").top() - hours.top(), 308);
    EXPECT_EQ(window.Bounds("Lunch").top() - hours.top(), 12 * 44);
    EXPECT_EQ(window.FindAll("timeLine").size(), 1);
    EXPECT_TRUE(window.Bounds("timeLine").contains(Cell("hourCells", {7, 24}, 2, 10, 0.5)));

    // The point is nine tenths down the cell, about 14:54, and the new appointment still starts at
    // the full hour. The all-day row gives a date without a time.
    window.ClickAt(Cell("hourCells", {7, 24}, 1, 14));
    window.ClickAt(Cell("wholeDayCells", {7, 1}, 2, 0));
    window.ClickAt(Cell("dayHeaders", {7, 1}, 6, 0));
    EXPECT_THAT(TakeRequests(), ElementsAre("new 2024-03-12 14:00", "new 2024-03-13", "Day 2024-03-17"));

    // Early, at 05:00, lies above the 7:00 at which the hours open. A wheel step up brings it in
    // sight, and Down hides it again.
    EXPECT_EQ(window.FindAll("itemsAbove").size(), 1);
    window.Wheel(hours.center().toPoint(), 1);
    EXPECT_TRUE(window.Hides("itemsAbove"));
    window.Press(Qt::Key_Down);
    EXPECT_TRUE(window.Shows("itemsAbove"));
    EXPECT_EQ(view->GetSelectedDateTime(), At("2024-03-13")) << "the wheel scrolls the hours and turns nothing";

    // With Shift the wheel turns the week instead. The next one does not hold today, so its Monday
    // is selected and the time line goes.
    window.Wheel(hours.center().toPoint(), -1, Qt::ShiftModifier);
    EXPECT_EQ(view->GetSelectedDateTime(), At("2024-03-18"));
    EXPECT_TRUE(window.Hides("timeLine"));
}

TEST_F(Views, AnItemThatBeginsAboveTheViewKeepsItsSubjectInSight)
{
    IAppointmentFields flight = Appointment("Flight", "2024-03-13 02:10");
    flight.EndDateTime = At("2024-03-13 11:00");
    service->Put({flight});
    Synchronise();
    Open(Day);
    ASSERT_TRUE(window.Shows("2:10"));
    // The item starts at 2:10, above the part of the day first in view; its time text must still
    // come to lie wholly within the visible hours.
    EXPECT_TRUE(WaitUntil([&] { return window.Bounds("hours").contains(window.Bounds("2:10")); }));
}

TEST_F(Views, AWideDayViewShowsTwoDays)
{
    service->Put({Appointment("Late", "2024-03-13 23:00")});
    Synchronise();
    Open(Day, "2024-03-13", {1209, 600});
    EXPECT_TRUE(window.Shows("itemsBelow"));
    EXPECT_FALSE(window.Find("Thursday 14"));
    window.Click("Week 11");
    EXPECT_THAT(TakeRequests(), ElementsAre("Week 2024-03-13"));

    Open(Day, "2024-03-13", {1210, 600});
    EXPECT_TRUE(window.Shows("Thursday 14"));
    EXPECT_EQ(window.FindAll("hours").size(), 2);
}

/// The text items of an item button that show its subject.
QList<QQuickItem*> SubjectTexts(QQuickItem& button, const QString& subject)
{
    QList<QQuickItem*> texts;
    for (QQuickItem* item : button.findChildren<QQuickItem*>()) {
        // The class is matched by name, which needs no private Qt header. A caller passes only the
        // first letters when the text may be cut.
        if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString().startsWith(subject))
            texts << item;
    }
    return texts;
}

TEST_F(Views, ANarrowWeekShortensItsTitleAndShowsWhatItsItemsAre)
{
    service->Put({Appointment("Quarterly review", "2024-12-31 10:00")});
    // Three at once on one narrow day leave each a box about as wide as a letter.
    for (const char* subject : {"Interview", "Budget", "Call"})
        service->Put({Appointment(subject, "2025-01-02 10:00")});
    Synchronise();
    Open(Week, "2024-12-30", {304, 640});
    ASSERT_TRUE(window.Shows("Dec"));
    EXPECT_TRUE(window.Find("Jan"));
    EXPECT_TRUE(window.Find("2025"));
    EXPECT_FALSE(window.Find("2024")) << "the first year is left out before the title shrinks";
    // Bounds are measured in the scene and include scaling, the item's own height does not; they
    // are equal only if the title was not shrunk to fit.
    EXPECT_EQ(window.Bounds("Dec").height(), window.Item("Dec").height()) << "at its full size";

    ASSERT_TRUE(window.Shows("Quarterly review"));
    EXPECT_THAT(SubjectTexts(window.Item("Quarterly review"), "Q"), testing::SizeIs(1));
    Open(Week, "2024-12-30", {340, 640});
    for (const QString subject : {"Interview", "Budget", "Call"}) {
        QQuickItem& item = window.Item(subject);
        EXPECT_LT(item.width(), 14) << subject.toStdString();
        EXPECT_THAT(SubjectTexts(item, subject), IsEmpty()) << "no room for a letter and an ellipsis";
        EXPECT_TRUE(item.property("cutShort").toBool()) << "so a tool tip gives it";
    }
    window.Screenshot("week-narrow");

    Open(Week, "2024-12-30", {1100, 780});
    EXPECT_TRUE(window.Shows("December"));
    EXPECT_TRUE(window.Find("2024"));
}

TEST_F(Views, NarrowItemsShowWholeLettersAndTheSameTextInEveryTheme)
{
    IAppointmentFields review = Appointment("Design review", "2024-03-12 14:00");
    review.EndDateTime = At("2024-03-12 15:30");
    service->Put({review});
    service->Put({Appointment("Stand-up", "2024-03-11 09:00")});
    service->Put({Appointment("Dentist", "2024-03-12 10:00")});
    service->Put({Appointment("Customer call", "2024-03-13 11:00")});
    service->Put({Appointment("Lunch with Jonas", "2024-03-14 12:30")});
    service->Put({Appointment("Go", "2024-03-15 09:00")});
    service->Put({Appointment("Farmers' market", "2024-03-16 10:00")});
    // A task due that day, as a task account indexes it, with the mark that tells it from an appointment.
    UnitOfWork("Test").CIExpanded.Insert(
        {{.Subject = "Taxes", .StartDateTime = At("2024-03-17"), .EndDateTime = At("2024-03-18"), .IsAllDay = true},
         CalendarItemType::Task,
         UniqueModelID::New(),
         Category::TaskCategoryID});
    Synchronise();
    const QStringList subjects = {"Design review",    "Stand-up", "Dentist",         "Customer call",
                                  "Lunch with Jonas", "Go",       "Farmers' market", "Taxes"};
    // The week and the month of a window 360 pixels wide, beside the menu, in the light, dark and pink themes.
    for (const ApplicationViewType type : {Week, Month}) {
        // What the first theme showed for each subject: text, left edge and width. Each view type
        // gets a fresh map, as the week and the month have boxes of their own.
        std::map<QString, std::tuple<QString, qreal, qreal>> shown;
        for (const int theme : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << EnumName(type).toStdString() << " in theme " << theme);
            QuillonColors::InitializeThemeColors(Fennick::StandardThemes()[theme - 1].Colors);
            Open(type, "2024-03-13", {304, 640});
            ASSERT_TRUE(window.Shows("Design review"));
            for (const QString& subject : subjects) {
                QQuickItem& item = window.Item(subject);
                const auto* text = item.findChild<QQuickItem*>("itemSubject");
                ASSERT_TRUE(text) << subject.toStdString();
                const QString line = text->property("text").toString();
                const QString mark = subject == "Taxes" ? "○ " : "";
                // The ellipsis and then the mark are taken off: "○ Tax…" becomes "Tax", which must
                // be the beginning of the subject. An empty line passes below, as a box may have
                // no room for a letter.
                const QString letters =
                    (line.endsWith(u'…') ? line.chopped(1) : line).sliced(line.startsWith(mark) ? mark.size() : 0);
                EXPECT_TRUE(line.isEmpty() || (line.startsWith(mark) && !letters.trimmed().isEmpty() &&
                                               subject.startsWith(letters.trimmed())))
                    << "whole letters, then an ellipsis where it is cut, and a mark only with a letter: "
                    << line.toStdString();
                EXPECT_FALSE(text->clip()) << line.toStdString();
                EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5) << line.toStdString();
                EXPECT_LE(text->x() + text->width(), item.width()) << line.toStdString();
                if (line != subject) {
                    EXPECT_TRUE(item.property("cutShort").toBool()) << "a tool tip gives " << line.toStdString();
                }
                const auto seen = std::tuple(line, text->x(), text->width());
                // Theme 1 must come first in the list, as the others are compared with what it
                // stored.
                if (theme == 1)
                    shown[subject] = seen;
                else
                    EXPECT_EQ(seen, shown[subject]) << "as in the light theme, in a box as wide";
            }
            window.Screenshot(EnumName(type).toLower() + "-narrow-theme-" + QString::number(theme));
        }
        EXPECT_EQ(std::get<QString>(shown["Go"]), "Go") << "what fits is shown whole";
        // Without one cut text the checks on ellipsis and tool tip would have had nothing to test.
        EXPECT_TRUE(std::ranges::any_of(
            shown, [](const auto& entry) { return std::get<QString>(entry.second).endsWith(u'…'); }));
    }
    // At 400 pixels there is room for the mark and a letter; at 304 the task's line may be empty,
    // which the loop accepts.
    Open(Month, "2024-03-13", {400, 640});
    const auto* task = window.Item("Taxes").findChild<QQuickItem*>("itemSubject");
    EXPECT_TRUE(task->property("text").toString().startsWith("○ T")) << "the mark shows with a letter";
    QuillonColors::InitializeThemeColors({});
}

TEST_F(Views, ItemTextBreaksBetweenWordsAndAToolTipGivesWhatIsCut)
{
    IAppointmentFields retrospective = Appointment("Sprint Retrospective", "2024-03-12 10:00");
    retrospective.EndDateTime = At("2024-03-12 12:00");
    service->Put({retrospective});
    service->Put({Appointment("Stand-up", "2024-03-14 09:00")});
    Synchronise();
    for (const int width : {600, 360}) {
        Open(Week, "2024-03-13", {width, 700});
        ASSERT_TRUE(window.Shows("Sprint Retrospective"));
        QQuickItem& button = window.Item("Sprint Retrospective");
        const QList<QQuickItem*> texts = SubjectTexts(button, "Spr");
        ASSERT_THAT(texts, testing::SizeIs(1)) << width;
        const QQuickItem& text = *texts[0];
        EXPECT_LE(text.property("lineCount").toInt(), 2) << "no more lines than words, at " << width;
        EXPECT_LE(text.property("contentWidth").toReal(), text.width() + 0.5) << "nothing runs out of the box";
        EXPECT_FALSE(text.clip()) << "nor is cut off at its edge";

        QTest::mouseMove(&window.Window(), button.mapToScene(QPointF(button.width() / 2, 10)).toPoint());
        const QString toolTip = "Sprint Retrospective\n10:00";
        ASSERT_TRUE(window.Shows(toolTip)) << width;
        window.Screenshot("item-tooltip-" + QString::number(width));

        QTest::mouseMove(&window.Window(), window.Bounds("Stand-up").center().toPoint());
        EXPECT_TRUE(window.Hides(toolTip));
        window.Settle();
        EXPECT_FALSE(window.Find(toolTip)) << "a whole subject needs none";
    }
}

TEST_F(Views, TheToolTipOfACutItemGivesItsPlaceInTheWeekAndTheMonth)
{
    IAppointmentFields budget =
        Appointment("Budget planning for next year with all of the regional offices", "2024-03-12 10:00");
    budget.Location = "Room Cedar";
    IAppointmentFields dentist =
        Appointment("Dentist, the yearly check-up and a cleaning of all of the teeth", "2024-03-14");
    // All day on the 14th: the end is the start of the next day, and the tool tip gives the place
    // without a time.
    dentist.IsAllDay = true;
    dentist.EndDateTime = At("2024-03-15");
    dentist.Location = "12 Elm Street";
    service->Put({budget});
    service->Put({dentist});
    Synchronise();
    const std::pair<QString, QString> cases[] = {
        {budget.Subject, budget.Subject + "\n10:00  ·  Room Cedar"},
        {dentist.Subject, dentist.Subject + "\n12 Elm Street"},
    };
    for (const ApplicationViewType type : {Week, Month}) {
        for (const int width : {360, 1280, 2560}) {
            SCOPED_TRACE(EnumName(type).toStdString() + " at " + std::to_string(width));
            Open(type, "2024-03-13", {width, 800});
            for (const auto& [subject, toolTip] : cases) {
                ASSERT_TRUE(window.Shows(subject));
                const QRectF item = window.Bounds(subject);
                // The pointer rests 20 pixels in at most: an item 300 wide is met at 20, one 30
                // wide at its middle, 15.
                window.MoveTo(QPoint(int(item.left() + std::min(item.width() / 2, 20.0)), int(item.center().y())));
                EXPECT_TRUE(window.Shows(toolTip)) << "shows " << window.Texts().join(" | ").toStdString();
            }
            window.Screenshot(QString("tooltip-place-%1-%2").arg(EnumName(type)).arg(width));
        }
    }
}

TEST_F(Views, TheScrollBarOfTheHoursLeavesTheLastDayFree)
{
    service->Put({Appointment("Brunch", "2024-03-17 10:00")});
    Synchronise();
    Open(Week);
    ASSERT_TRUE(window.Shows("hoursScrollBar"));
    EXPECT_FALSE(window.Bounds("hoursScrollBar").intersects(window.Bounds("Brunch")));
    EXPECT_LE(window.Bounds("dayHeaders").right(), window.Bounds("hoursScrollBar").left() + 1)
        << "the days above stand over their hours";
}

TEST_F(Views, ANarrowTitleLeavesOutTheWeekBeforeItShrinks)
{
    // At 360 the title gives up the week number; at 304 it also shortens the month and leaves out
    // the year, with the letters still at full size.
    Open(Day, "2024-03-13", {360, 640});
    ASSERT_TRUE(window.Shows("March"));
    EXPECT_FALSE(window.Find("Week 11"));
    window.Screenshot("day-narrow");

    Open(Day, "2024-03-13", {304, 640});
    ASSERT_TRUE(window.Shows("Wed 13"));
    EXPECT_TRUE(window.Find("Mar"));
    EXPECT_FALSE(window.Find("2024")) << "this year goes without saying";
    EXPECT_EQ(window.Bounds("Mar").height(), window.Item("Mar").height()) << "at its full size";

    Open(Day, "2024-03-13", {1100, 780});
    EXPECT_TRUE(window.Shows("Week 11"));
}

TEST_F(Views, ZoomingOutPicksADayAWeekOrAMonth)
{
    const std::pair<ApplicationViewType, const char*> cases[] = {
        {Day, "2024-04-10"}, {Week, "2024-04-08"}, {Month, "2024-04-01"}};
    for (const auto& [type, picked] : cases) {
        Open(type);
        window.Click("zoom");
        EXPECT_FALSE(window.Find("tile January"));
        EXPECT_LT(window.Bounds("tile February").right(), window.Bounds("tile March").left());
        // April 2024 begins on a Monday, so column 2 of row 1 is Wednesday the 10th. A day view
        // goes to that day, a week view to Monday the 8th, a month view to the 1st.
        window.ClickAt(Cell("cells April", {7, 5}, 2, 1, 0.5));
        EXPECT_TRUE(window.Hides("tile April"));
        EXPECT_EQ(view->GetSelectedDateTime(), At(picked));
    }
    // One event for each of the three rounds, counted here before the zoom by wheel below.
    EXPECT_EQ(home.UsageEvents().size(), 3u);

    Open(Month, "2024-03-13", {600, 900});
    window.Wheel({300, 400}, -1, Qt::ControlModifier);
    EXPECT_TRUE(window.Shows("tile March"));
    EXPECT_FALSE(window.Find("tile February"));
    // While zoomed out, Left moves along the tiles. Escape returns to March, the month the view
    // was opened at, as the Right that follows gives April.
    window.Press(Qt::Key_Left);
    EXPECT_TRUE(window.Shows("tile February"));
    window.Press(Qt::Key_Escape);
    window.Press(Qt::Key_Right);
    EXPECT_EQ(view->GetSelectedDateTime(), At("2024-04-01"));
}

TEST_F(Views, AYearOpensItsMonths)
{
    Open(Year);
    window.Press(Qt::Key_Right);
    window.Click("tile October");
    EXPECT_THAT(TakeRequests(), ElementsAre("Month 2025-10-01"));
    // This turns to 2026, the last year the calendar reaches, so there is no page after it.
    window.Press(Qt::Key_Right);
    EXPECT_FALSE(window.Item("nextPage").isEnabled());
}

TEST_F(Views, TheListAndItsCalendarFollowEachOther)
{
    service->Put({Appointment("Lunch", "2024-03-29 12:00")});
    Synchronise();
    Open(List);
    // On top means within 20 pixels of the list's upper edge, and it is waited for, as the list
    // may still be moving.
    const auto isOnTop = [&](const char* name) {
        return WaitUntil(
            [&] { return window.Find(name) && qAbs(window.Bounds(name).top() - window.Bounds("dayList").top()) < 20; });
    };

    // Column 4 of row 4 is Friday the 29th.
    window.ClickAt(Cell("cells March", kMarch, 4, 4));
    EXPECT_TRUE(isOnTop("Lunch"));
    window.Click("Lunch");
    EXPECT_THAT(TakeRequests(), ElementsAre("open Lunch"));

    // Three of the new items come before Lunch and one after; those above must not push it from
    // the top, nor change the selected day.
    for (const char* start : {"2024-03-01 09:00", "2024-03-01 10:00", "2024-03-01 11:00", "2024-03-30 11:00"})
        service->Put({Appointment("New", start)});
    Synchronise();
    EXPECT_TRUE(window.Shows("New"));
    EXPECT_TRUE(isOnTop("Lunch"));
    EXPECT_EQ(view->GetSelectedDateTime(), At("2024-03-29"));

    // Scrolling the list past the end of March brings the small calendar along to April, and the
    // selected day with it.
    window.Wheel(window.Bounds("dayList").center().toPoint(), -4);
    EXPECT_TRUE(window.Shows("tile April"));
    EXPECT_EQ(view->GetSelectedDateTime().Month(), 4);
}

TEST_F(Views, AListWithoutDaysSaysSo)
{
    // No account is added, so there are no appointments, and without empty days the list has
    // nothing to show.
    ApplicationSettings::Instance().ShowEmptyDaysInListView.Set(false);
    Open(List, "2024-03-13", {360, 640});
    EXPECT_TRUE(window.Shows("No appointments to show"));
}

} // namespace
} // namespace Brevant
