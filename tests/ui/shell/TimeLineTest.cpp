#include "support/application/ApplicationTest.h"

namespace Brevant {
namespace {

struct TimeLineTest : ApplicationTest
{
    /// Whether the current time's label shows whole in the hours and clear of the markers of items out of sight,
    /// where the line that it stands on is in sight; true where the line is not.
    testing::AssertionResult TheTimeShowsWhole()
    {
        const QRectF hours = window.Bounds("hours");
        const double line = window.Bounds("timeLine").bottom() + 1;
        if (line < hours.top() || line >= hours.bottom())
            return testing::AssertionSuccess();
        const QRectF badge = window.Bounds("timeBadge");
        if (!hours.contains(badge))
            return testing::AssertionFailure() << "cut by the edge of the hours, at " << badge.top() << " to "
                                               << badge.bottom() << " of " << hours.top() << " to " << hours.bottom();
        if (line < badge.top() - 1 || line > badge.bottom() + 1)
            return testing::AssertionFailure() << "away from the line";
        for (const char* marker : {"itemsAbove", "itemsBelow"}) {
            for (const QQuickItem* shown : window.FindAll(marker)) {
                if (badge.intersects(shown->mapRectToScene({{}, shown->size()})))
                    return testing::AssertionFailure() << "under " << marker;
            }
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(TimeLineTest, TheTimeShowsWholeBesideTheMarkersWhereverTheLineIs)
{
    // Today has items above and below what a small window shows of it, so both markers stand in its column.
    clock.Set(At("2024-03-13 18:00"));
    service->Put({Appointment("Early", "2024-03-13 05:00")});
    service->Put({Appointment("Late", "2024-03-13 22:00")});
    LaunchWithAccount();
    window.Resize(600, 700);
    window.Click("btnWeek");
    ASSERT_TRUE(window.Shows("timeBadge"));
    EXPECT_EQ(window.Item("timeBadge").findChild<QQuickItem*>()->property("text"), "18:00");
    ASSERT_TRUE(window.Shows("itemsBelow"));
    window.Screenshot("time-line-small");
    EXPECT_TRUE(TheTimeShowsWhole()) << "as the week opens";

    QQuickItem& hours = window.Item("hours");
    const double end = hours.property("contentHeight").toDouble() - hours.height();
    for (double y = 0; y <= end; y += 3) {
        hours.setProperty("contentY", y);
        window.Settle();
        EXPECT_TRUE(TheTimeShowsWhole()) << "scrolled to " << y;
    }
}

class NarrowWeek : public TimeLineTest, public testing::WithParamInterface<const char*>
{
};

// At 360 pixels a day of the week is narrower than the label of the time, which overhangs the day before: a marker
// beside it would stand over the hour labels when today is the first day, or on the marker of the day before.
INSTANTIATE_TEST_SUITE_P(, NarrowWeek, testing::Values("2024-03-11", "2024-03-12"),
                         [](const auto& info) { return info.index == 0 ? "TodayFirst" : "TodaySecond"; });

TEST_P(NarrowWeek, TheMarkersStayInTheirOwnDayClearOfTheTime)
{
    const QString today = GetParam();
    clock.Set(At((today + " 18:00").toUtf8().constData()));
    for (const QString day : {"2024-03-11", "2024-03-12"}) {
        service->Put({Appointment(("Early " + day).toUtf8().constData(), (day + " 05:00").toUtf8().constData())});
        service->Put({Appointment(("Late " + day).toUtf8().constData(), (day + " 22:00").toUtf8().constData())});
    }
    LaunchWithAccount();
    window.Resize(360, 700);
    window.Click("btnWeek");
    ASSERT_TRUE(window.Shows("timeBadge"));
    QQuickItem& hours = window.Item("hours");
    const double end = hours.property("contentHeight").toDouble() - hours.height();
    int aside = 0;
    for (double y = 0; y <= end; y += 3) {
        hours.setProperty("contentY", y);
        window.Settle();
        EXPECT_TRUE(TheTimeShowsWhole()) << "scrolled to " << y;
        QList<QRectF> others;
        for (const char* marker : {"itemsAbove", "itemsBelow"}) {
            for (const QQuickItem* shown : window.FindAll(marker)) {
                if (!shown->isVisible())
                    continue;
                const QRectF box = shown->mapRectToScene({{}, shown->size()});
                const QQuickItem* day = shown->parentItem();
                const QRectF own = day->mapRectToScene({{}, day->size()});
                if (shown->property("asideForTime").toBool() && aside++ == 0)
                    window.Screenshot("narrow-week-markers-" + today);
                EXPECT_TRUE(box.left() >= own.left() - 1 && box.right() <= own.right() + 1)
                    << marker << " from " << box.left() << " to " << box.right() << ", its day from " << own.left()
                    << " to " << own.right() << ", scrolled to " << y;
                for (const QRectF& other : others)
                    EXPECT_FALSE(box.intersects(other)) << marker << " on another marker, scrolled to " << y;
                others.append(box);
            }
        }
    }
    EXPECT_GT(aside, 0) << "the line never came near a marker";
}

} // namespace
} // namespace Brevant
