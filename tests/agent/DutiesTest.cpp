#include "agent/BackgroundTrigger.h"
#include "agent/ReminderDelivery.h"
#include "agent/TrayTile.h"
#include "control/background/BackgroundTaskRegistrator.h"
#include "control/scheduling/BadgeNotificationManager.h"
#include "control/scheduling/LiveTileScheduler.h"
#include "control/scheduling/ToastNotificationScheduler.h"
#include "platform/Connectivity.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QFile>

namespace Brevant {
namespace {

using testing::ElementsAre;

QDateTime Moment(const char* text)
{
    return At(text).ToQDateTime();
}

struct AgentDuties : testing::Test
{
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2024-03-05 08:00"};

    static UpcomingAppointment Hour(const char* subject, const char* start)
    {
        return {.StartDateTime = At(start),
                .EndDateTime = At(start).AddHours(1),
                .Subject = subject,
                .ReminderTime = At(start)};
    }
};

TEST_F(AgentDuties, EachReminderIsShownOnceEvenAfterSleepOrWithoutAServerAtFirst)
{
    ToastNotificationScheduler::CreateSchedule({Hour("first", "2024-03-05 09:00"), Hour("asleep", "2024-03-05 10:00"),
                                                Hour("long gone", "2024-03-06 10:00"),
                                                Hour("last", "2024-03-20 10:00")});
    QStringList shown;
    bool isServerUp = false;
    ReminderDelivery delivery([&](const ToastContent& toast) {
        if (isServerUp)
            shown << toast.Title;
        return isServerUp;
    });

    EXPECT_EQ(delivery.Serve(Moment("2024-03-05 08:00")), Moment("2024-03-05 09:00"));
    EXPECT_EQ(delivery.Serve(Moment("2024-03-05 09:00")), Moment("2024-03-05 09:00:15"));
    isServerUp = true;
    delivery.Serve(Moment("2024-03-05 09:00:15"));
    delivery.Serve(Moment("2024-03-05 15:00"));
    EXPECT_EQ(delivery.Serve(Moment("2024-03-19 15:00")), Moment("2024-03-20 10:00"));
    EXPECT_THAT(shown, ElementsAre("first", "asleep"));
}

TEST_F(AgentDuties, TheBackgroundRunStartsEachPeriodWhenOnline)
{
    const QString program = home.Path("background");
    const QString trace = home.Path("background.ran");
    WriteFile(program, "#!/bin/sh\necho >> \"$0.ran\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    EXPECT_FALSE(BackgroundTrigger(program).Serve(Moment("2024-03-05 07:00")).isValid());
    BackgroundTaskRegistrator::RegisterTasks(55);
    EXPECT_EQ(BackgroundTrigger(program).Serve(Moment("2024-03-05 08:00")), Moment("2024-03-05 08:55"));

    BackgroundTrigger trigger(program);
    EXPECT_EQ(trigger.Serve(Moment("2024-03-05 08:30")), Moment("2024-03-05 08:55"));
    Connectivity::Override(ConnectivityLevel::NoNetwork);
    EXPECT_EQ(trigger.Serve(Moment("2024-03-05 08:55")), Moment("2024-03-05 08:57"));
    EXPECT_FALSE(QFile::exists(trace));
    Connectivity::Override(ConnectivityLevel::Internet);
    EXPECT_EQ(trigger.Serve(Moment("2024-03-05 08:57")), Moment("2024-03-05 09:52"));
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(trace); }));

    BackgroundTaskRegistrator::UnRegisterTasks();
    EXPECT_FALSE(trigger.Serve(Moment("2024-03-05 10:00")).isValid());
}

TEST_F(AgentDuties, TheTrayItemFollowsTheTileAndTheBadge)
{
    LiveTileScheduler::CreateSchedule({Hour("R&D", "2024-03-05 09:00")});
    TrayTile tray([] {});
    const auto icon = [&] { return tray.Item().icon().pixmap(64).toImage(); };

    EXPECT_EQ(tray.Serve(Moment("2024-03-05 08:00")), Moment("2024-03-05 10:00:30"));
    EXPECT_EQ(tray.Item().toolTip(), "Quillon\n9:00 - R&D");
    EXPECT_EQ(tray.Item().contextMenu()->actions().at(1)->text(), "9:00  R&&D");

    const QImage withoutBadge = icon();
    BadgeNotificationManager::CreateBadge(2);
    tray.Serve(Moment("2024-03-05 10:00:30"));
    EXPECT_EQ(tray.Item().toolTip(), "Quillon\nNo upcoming appointments");
    EXPECT_NE(icon(), withoutBadge);

    EXPECT_FALSE(tray.Serve(Moment("2024-03-20 08:00")).isValid());
    EXPECT_EQ(tray.Item().toolTip(), "Quillon");
}

} // namespace
} // namespace Brevant
