/*
 * Drags calendar items with the mouse and by touch, or hands an item's id straight to a drop
 * target, and checks the choices offered and what the store holds afterwards. DragTo waits for the
 * view to stop filling, finds the item and drops it; the test then clicks a choice, and
 * ExpectStored waits for the result. The store changes only after that click, and a test that
 * drags a moved item again first waits until it is drawn at its new place.
 */
#include "CalendarWindow.h"
#include "model/Model.h"
#include "ui/calendar/hosts/PagedViewControl.h"

#include <QTest>

namespace Brevant {
namespace {

using enum ApplicationViewType;
using testing::ElementsAre;
using testing::IsEmpty;

class DragAndDrop : public CalendarWindow
{
protected:
    void DragTo(const QString& subject, QPoint target)
    {
        // A fill builds a view's items anew and lets go of the one held: the list fills twice on opening, and every
        // view fills again after a drop.
        window.AwaitBackgroundWork();
        // A list keeps items ready below what it shows: take one that is in sight.
        QPointer<QQuickItem> button;
        QPoint from;
        const auto inSight = [&] {
            for (QQuickItem* item : window.FindAll(subject)) {
                button = item;
                from = item->mapRectToScene({{}, item->size()}).center().toPoint();
                if (QRect({}, window.Window().size()).contains(from))
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(WaitUntil(inSight)) << '"' << subject.toStdString() << "\" in sight";
        // The QPointer turns null when a refill deletes the item, so this reads false instead of
        // touching a dead item.
        const auto dragged = [&] { return button && button->property("dragged").toBool(); };
        window.Drag(from, target, dragged, "the drag of \"" + subject + "\" to be under way");
    }
    // The five rows of March 2024 begin on Monday 26 February, so column 4 of row 1 is Friday the
    // 8th.
    QPoint MonthCell(int column, int row) { return Cell("monthCells", {7, 5}, column, row); }
    // Half way down is the half hour: hour 14 gives the point of 14:30.
    QPoint HourCell(int column, int hour) { return Cell("hourCells", {7, 24}, column, hour, 0.5); }

    /// The periods of the items of March, in order.
    static QStringList Stored()
    {
        QStringList periods;
        for (const ICalendarItem& item : GetModel().GetCalendarItems(At("2024-03-01"), At("2024-04-01"))) {
            const char* format = item.IsAllDay ? "dd" : "dd HH:mm";
            periods += item.StartDateTime.ToString(format) + " to " + item.EndDateTime.ToString(format);
        }
        // Days and hours have two digits, so sorting as text is sorting by time.
        periods.sort();
        return periods;
    }

    // The change may reach the store some time after the click, so the store is asked until it
    // matches; on failure the message gives what it held.
    static void ExpectStored(const QStringList& periods)
    {
        EXPECT_TRUE(WaitUntil([&] { return Stored() == periods; })) << Stored().join(", ").toStdString();
    }
};

// An item that starts at 12:15 and is dropped on hour 14 is offered 14:00, 14:15 and 14:30; one
// that starts on the full or half hour gets two choices, none twice.
TEST(DropTimes, TheItemsOwnMinuteJoinsTheFullAndHalfHour)
{
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {0, 30}}, {15, {0, 15, 30}}, {30, {0, 30}}, {45, {0, 30, 45}}};
    for (const auto& [minute, offered] : cases) {
        std::vector<TimeSpan> expected;
        for (const int option : offered)
            expected.push_back(TimeSpan::FromMinutes(14 * 60 + option));
        EXPECT_EQ(CalendarItemDragAndDropHelper::TimeOptions(14, minute), expected);
    }
}

TEST_F(DragAndDrop, ADayMovesOrCopiesAndKeepsTheTime)
{
    service->Put({Appointment("Lunch", "2024-03-18 12:15")});
    Synchronise();
    Open(Month);

    DragTo("Lunch", MonthCell(4, 1));
    ASSERT_TRUE(window.Shows("Move here"));
    window.Screenshot("drop-on-day");
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("Move here"));
    EXPECT_EQ(window.Item("monthCells").property("dropping"), false);
    EXPECT_THAT(Stored(), ElementsAre("18 12:15 to 18 13:15"));

    DragTo("Lunch", MonthCell(4, 1));
    window.Click("Move here");
    ExpectStored({"08 12:15 to 08 13:15"});
    // The view follows the store later; the next drag must find Lunch in the row of the 8th, not
    // at its old place.
    ASSERT_TRUE(WaitUntil([&] { return window.Bounds("Lunch").top() < MonthCell(4, 1).y(); }));

    DragTo("Lunch", MonthCell(0, 4));
    window.Click("Copy here");
    ExpectStored({"08 12:15 to 08 13:15", "25 12:15 to 25 13:15"});
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // April does not hold today, so the month turned to selects its first day.
    window.Press(Qt::Key_Right);
    EXPECT_EQ(view->GetSelectedDateTime(), At("2024-04-01")) << "the view has the keyboard again";
}

TEST_F(DragAndDrop, AFingerDragsAfterALongPress)
{
    service->Put({Appointment("Lunch", "2024-03-18 12:15")});
    Synchronise();
    Open(Month);
    window.AwaitBackgroundWork();
    const QPoint from = window.Bounds("Lunch").center().toPoint();
    const QPoint to = MonthCell(4, 3);
    const auto dragged = [&] {
        const QQuickItem* lunch = window.Find("Lunch");
        return lunch && lunch->property("dragged").toBool();
    };

    QPointingDevice* screen = QTest::createTouchDevice();
    // The finger stays still until the item reports the drag; only then does it move, in five
    // steps that end exactly on the target.
    QTest::touchEvent(&window.Window(), screen).press(0, from);
    EXPECT_TRUE(WaitUntil(dragged)) << "the long press to start the drag";
    for (int step = 1; step <= 5; ++step) {
        QTest::touchEvent(&window.Window(), screen).move(0, from + (to - from) * step / 5);
        window.Settle();
    }
    EXPECT_TRUE(dragged()) << "the drag to be under way at the target";
    QTest::touchEvent(&window.Window(), screen).release(0, to);
    window.Click("Move here");
    ExpectStored({"22 12:15 to 22 13:15"});
}

TEST_F(DragAndDrop, BetweenTheHoursAndTheAllDayRow)
{
    service->Put({Appointment("Dentist", "2024-03-11 09:15")});
    Synchronise();
    Open(Week);

    // Monday 09:15 goes to Tuesday's hour 14; its own minute adds the choice 14:15, and the length
    // of an hour is kept.
    DragTo("Dentist", HourCell(1, 14));
    ASSERT_TRUE(window.Shows("copy 14:30"));
    window.Screenshot("drop-on-hour");
    window.Click("move 14:15");
    ExpectStored({"12 14:15 to 12 15:15"});
    ASSERT_TRUE(WaitUntil([&] { return window.Bounds("Dentist").contains(HourCell(1, 14)); }));

    // On the all-day row the item loses its time: it becomes Friday the 15th, with its end on the
    // day after.
    DragTo("Dentist", Cell("wholeDayCells", {7, 1}, 4, 0));
    window.Click("Move here");
    ExpectStored({"15 to 16"});
    ASSERT_TRUE(WaitUntil([&] { return window.Bounds("Dentist").bottom() < window.Bounds("hours").top(); }));

    // An all-day item brings no odd minute to add, so 8:30 is one of the two plain choices, and
    // the item gets a length of an hour again.
    DragTo("Dentist", HourCell(0, 8));
    window.Click("move 8:30");
    ExpectStored({"11 08:30 to 11 09:30"});
}

TEST_F(DragAndDrop, ADropThatIsSkippedEndsOnlyItsOwnTarget)
{
    service->Put({Appointment("Dentist", "2024-03-11 09:15")});
    Synchronise();
    Open(Week);
    const QString payload =
        GetModel().GetCalendarItems(At("2024-03-11"), At("2024-03-12")).at(0).UniqueModelID.ToString();
    QQuickItem& hours = window.Item("hourCells");
    QQuickItem& wholeDay = window.Item("wholeDayCells");
    // Cells are counted row by row, seven to a row: 14 * 7 + 1 is 14 o'clock on Tuesday.
    hours.setProperty("cell", 14 * 7 + 1);

    // The second comes while the item of the first is still being read, and is passed over.
    QMetaObject::invokeMethod(&hours, "take", Q_ARG(QString, payload));
    QMetaObject::invokeMethod(&wholeDay, "take", Q_ARG(QString, payload));
    EXPECT_EQ(wholeDay.property("dropping"), false);
    ASSERT_TRUE(window.Shows("move 14:15"));
    EXPECT_EQ(hours.property("dropping"), true);

    window.Click("move 14:15");
    ExpectStored({"12 14:15 to 12 15:15"});
    EXPECT_EQ(hours.property("dropping"), false);
}

TEST_F(DragAndDrop, ADropThatIsSkippedOnTheSameTargetLeavesTheFirstWaiting)
{
    // All the days of a month are one target.
    service->Put({Appointment("Dentist", "2024-03-11 09:15")});
    Synchronise();
    Open(Month);
    const QString payload =
        GetModel().GetCalendarItems(At("2024-03-11"), At("2024-03-12")).at(0).UniqueModelID.ToString();
    QQuickItem& days = window.Item("monthCells");
    days.setProperty("cell", 16);

    QMetaObject::invokeMethod(&days, "take", Q_ARG(QString, payload));
    // Passing this one over must not clear the flag the first has set, as both share one target.
    QMetaObject::invokeMethod(&days, "take", Q_ARG(QString, payload));
    ASSERT_TRUE(window.Shows("Move here"));
    EXPECT_EQ(days.property("dropping"), true);

    window.Click("Move here");
    ExpectStored({"13 09:15 to 13 10:15"});
    EXPECT_EQ(days.property("dropping"), false);
}

TEST_F(DragAndDrop, AnOccurrenceMovesAloneFromTheListAndOffersNoCopy)
{
    // Every 14 days from the 13th gives the 13th and the 27th in March; the next, 10 April, is
    // outside what Stored reads.
    service->Put({Series("Yoga", "2024-03-13 18:00", RecurrencePatternDaily(14, std::nullopt))});
    Synchronise();
    Open(List);

    // Row 2, column 4 of the March tile is the 15th; the occurrence of the 27th must stay.
    DragTo("Yoga", Cell("cells March", {7, 5}, 4, 2));
    ASSERT_TRUE(window.Shows("Move this occurrence here"));
    EXPECT_FALSE(window.Find("Copy here"));
    window.Click("Move this occurrence here");
    ExpectStored({"15 18:00 to 15 19:00", "27 18:00 to 27 19:00"});
}

TEST_F(DragAndDrop, BirthdaysAndReadOnlyItemsExplainThemselves)
{
    service->Calendars[0].IsWritable = false;
    service->Put({Appointment("Holiday", "2024-03-18 12:00")});
    service->Contacts.push_back(
        {{.DisplayName = "Anna", .HasBirthDate = true, .BirthDateMonth = 3, .BirthDateDay = 4}, "anna"});
    Synchronise();
    Open(Month);

    DragTo("Holiday", MonthCell(4, 1));
    ASSERT_TRUE(window.Shows("OK"));
    EXPECT_THAT(window.Texts().filter("This appointment cannot be moved or copied. "), testing::SizeIs(1));
    window.Click("OK");

    // The item's subject holds more than the contact's name may tell, so it is looked up by the
    // shown text that contains the name.
    DragTo(window.Texts().filter("Anna").value(0), MonthCell(4, 1));
    ASSERT_TRUE(window.Shows("OK"));
    EXPECT_THAT(window.Texts().filter("A birthday"), testing::SizeIs(1));
    window.Click("OK");
    EXPECT_EQ(window.Item("monthCells").property("dropping"), false);
}

TEST_F(DragAndDrop, ForeignTextAndDeletedItemsEndTheDropQuietly)
{
    Open(Month);
    // The page is held here through all three drops, as the handler is given only a bare pointer.
    const auto page = view->Months()->GetIndex(view->Months()->IndexOf(At("2024-03-13")));
    int finished = 0;
    QObject::connect(view->Drops(), &CalendarItemDragAndDropHelper::finished, [&] { ++finished; });

    // No text, text that is no id, and an id that no item has: each drop must end with one
    // finished signal.
    for (const QString& payload : {QString(), QString("Dear Anna"), UniqueModelID::New().ToString()}) {
        finished = 0;
        view->Drops()->handleDropOnDay(payload, page.get(), 3);
        EXPECT_TRUE(WaitUntil([&] { return finished == 1; })) << payload.toStdString();
    }
    EXPECT_EQ(home.ErrorReports().size(), 1u);
}

} // namespace
} // namespace Brevant
