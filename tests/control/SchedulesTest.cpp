#include "control/scheduling/BadgeNotificationManager.h"
#include "control/scheduling/LiveTileScheduler.h"
#include "control/scheduling/ToastNotificationScheduler.h"
#include "platform/notifications/NotificationContent.h"
#include "platform/notifications/NotificationStore.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <pugixml.hpp>

namespace Brevant {
namespace {

using testing::ElementsAre;

UpcomingAppointment Item(const char* start, const char* end, QString subject = "Meeting")
{
    const bool isAllDay = !QString(start).contains(':');
    return {UniqueModelID::New(), At(start), At(end), std::move(subject), {}, isAllDay};
}

UpcomingAppointment Reminded(UpcomingAppointment item, const char* reminder)
{
    item.ReminderTime = At(reminder);
    return item;
}

QStringList Select(const QString& document, const char* path)
{
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(document.toUtf8().constData()));
    QStringList values;
    for (const auto& found : xml.select_nodes(path))
        values << (found.attribute() ? found.attribute().value() : found.node().text().get());
    return values;
}

struct Schedules : testing::Test
{
    TemporaryHome home;
    // A Tuesday
    ScopedClock clock{"Europe/Berlin", "2024-03-05 08:00"};

    static std::vector<ScheduledNotification> Stored(NotificationKind kind) { return NotificationStore(kind).Read(); }

    static QStringList ToastTitles()
    {
        QStringList titles;
        for (const auto& toast : Stored(NotificationKind::Toast))
            titles << ToastContent::FromXml(toast.Document).Title;
        return titles;
    }
};

TEST_F(Schedules, TheTileIsATimelineThatEndsWithARequestToOpenTheApplication)
{
    LiveTileScheduler::CreateSchedule({Item("2024-03-05 13:00", "2024-03-05 14:00", "Lunch"),
                                       Item("2024-03-05 13:30", "2024-03-05 14:00", "Call"),
                                       Item("2024-03-13 09:00", "2024-03-13 10:00", "Next week")});

    const auto tiles = Stored(NotificationKind::Tile);
    const char* moments[] = {"2024-03-05 08:00",    "2024-03-05 14:00:30", "2024-03-06 00:00:30",
                             "2024-03-07 00:00:30", "2024-03-08 00:00:30", "2024-03-10 00:00:30"};
    ASSERT_EQ(tiles.size(), 5u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].DeliveryTime, At(moments[i]).ToQDateTime());
        EXPECT_EQ(tiles[i].ExpirationTime, At(moments[i + 1]).ToQDateTime());
    }
    const auto status = [&](int i) { return TileContent::FromXml(tiles[i].Document).Status; };
    EXPECT_THAT(status(0), ElementsAre("13:00 - Lunch", "13:30 - Call"));
    EXPECT_THAT(status(1), ElementsAre("No upcoming appointments"));
    EXPECT_THAT(status(3), ElementsAre("Wed 9:00 - Next week"));
    EXPECT_THAT(status(4), ElementsAre("Open Quillon to see what is coming up"));
}

TEST_F(Schedules, EachTileSizeShowsItsOwnNumberAndLengthOfLines)
{
    const QString longSubject = "R&D <review> \x01of the 'plan' for the coming year";
    std::vector items{Item("2024-03-04 22:00", "2024-03-05 09:00", "Night shift"),
                      Item("2024-03-05", "2024-03-06", "Holiday 🎉"),
                      Item("2024-03-05 09:00", "2024-03-05 10:00", longSubject)};
    items.resize(12, Item("2024-03-06 09:00", "2024-03-06 10:00"));

    const QString xml = LiveTileScheduler::CreateXmlForDateTime(At("2024-03-05 08:00"), items, false);

    EXPECT_THAT(Select(xml, "//binding[@template='TileMedium']/text[@hint-wrap]"),
                ElementsAre("Holiday 🎉", "Night shift", "R&D <review> of the 'plan' for the"));
    EXPECT_THAT(Select(xml, "//binding[@template='TileWide']/group/subgroup[last()]/text"),
                ElementsAre("Holiday 🎉", "Night shift", "R&D <review> of the", "Meeting"));
    EXPECT_THAT(Select(xml, "//binding[@template='TileWide']/group[1]//@hint-weight"), ElementsAre("38", "62"));
    const TileContent tile = TileContent::FromXml(xml);
    EXPECT_EQ(tile.Heading, "March 5");
    ASSERT_EQ(tile.Rows.size(), 9);
    EXPECT_THAT(tile.Rows.first(5),
                ElementsAre("Today  Holiday 🎉", "Night shift", "9:00  R&D <review> of the", "", "Wed  9:00  Meeting"));
    EXPECT_EQ(tile.Status[2], "9:00 - R&D <review> of the 'plan' for the coming year");
}

TEST_F(Schedules, AReminderSaysWhenAsSeenFromItsOwnMoment)
{
    const std::pair<UpcomingAppointment, QString> cases[] = {
        {Item("2024-03-05 10:00", "2024-03-05 11:00"), "10:00 - 11:00"},
        {Item("2024-03-06 10:00", "2024-03-06 11:00"), "Tomorrow 10:00 - 11:00"},
        {Item("2024-03-05 22:00", "2024-03-06 01:00"), "22:00 - Tomorrow 1:00"},
        {Item("2024-03-05", "2024-03-06"), "Today"},
        {Item("2024-03-06", "2024-03-09"), "Tomorrow - Friday"},
        {Item("2024-03-11", "2024-03-13"), "Monday - March 12"},
    };
    for (const auto& [item, line] : cases)
        EXPECT_EQ(ToastNotificationScheduler::FormatDateTimeLine(Reminded(item, "2024-03-05 09:45")), line);
}

TEST_F(Schedules, AToastNamesItsItemAndLeavesOutWhatIsBlank)
{
    auto item = Reminded(Item("2024-03-05", "2024-03-06", " "), "2024-03-05 09:45");
    item.UniqueModelID.InstanceID = At("2024-03-05 09:30");
    item.Location = "Room <1>";
    const ToastContent toast = ToastContent::FromXml(ToastNotificationScheduler::CreateXmlForReminder(item));
    EXPECT_EQ(toast.Title, "Today");
    EXPECT_EQ(toast.Body, "Room <1>");
    EXPECT_EQ(toast.LaunchArgument,
              "toast:" + item.UniqueModelID.ID.toString(QUuid::WithoutBraces) + "|2024-03-05T08:30:00Z");

    item.IsBirthday = true;
    EXPECT_EQ(ToastContent::FromXml(ToastNotificationScheduler::CreateXmlForReminder(item)).Body, "Birthday");
}

TEST_F(Schedules, RebuildingReplacesComingRemindersButKeepsADueOneWhileItsItemStillTakesPlace)
{
    const auto at = [](const char* subject, const char* reminder, const char* start = "2024-03-05 12:00",
                       const char* end = "2024-03-05 13:00") { return Reminded(Item(start, end, subject), reminder); };
    UpcomingAppointment soon = at("soon", "2024-03-05 08:00:01");
    UpcomingAppointment moved = at("moved", "2024-03-05 08:30");
    const UpcomingAppointment deleted = at("deleted", "2024-03-05 08:40");
    const UpcomingAppointment over = at("over", "2024-03-05 08:20", "2024-03-05 08:30", "2024-03-05 08:55");
    ToastNotificationScheduler::CreateSchedule(
        {at("past", "2024-03-05 07:59"), soon, over, moved, deleted, at("cancelled", "2024-03-05 11:00")});
    EXPECT_THAT(ToastTitles(), ElementsAre("soon", "over", "moved", "deleted", "cancelled"));

    // After a sleep, before the agent has shown what fell due meanwhile. The appointment moved meanwhile lies ahead,
    // and its new moment has passed too.
    clock.Set(At("2024-03-05 09:00"));
    soon.Subject = "soon, renamed";
    moved.Subject = "moved, renamed";
    moved.StartDateTime = At("2024-03-05 12:15");
    moved.ReminderTime = At("2024-03-05 08:45");
    ToastNotificationScheduler::CreateSchedule({soon, over, moved, at("new", "2024-03-05 10:00")});
    EXPECT_THAT(ToastTitles(), ElementsAre("soon, renamed", "moved, renamed", "new"));
    EXPECT_EQ(Stored(NotificationKind::Toast).at(1).DeliveryTime, At("2024-03-05 08:45").ToQDateTime());
    EXPECT_EQ(ToastContent::FromXml(Stored(NotificationKind::Toast).at(1).Document).LaunchArgument,
              "toast:" + moved.UniqueModelID.ToString());
}

TEST_F(Schedules, TheBadgeHoldsTheLastCount)
{
    BadgeNotificationManager::CreateBadge(3);
    BadgeNotificationManager::CreateBadge(150);
    ASSERT_EQ(Stored(NotificationKind::Badge).size(), 1u);
    EXPECT_EQ(BadgeValueFromXml(Stored(NotificationKind::Badge)[0].Document), 150);
}

} // namespace
} // namespace Brevant
