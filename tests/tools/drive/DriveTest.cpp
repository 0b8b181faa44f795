#include "DriveProfile.h"
#include "common/time/Clock.h"
#include "store/sqlite/Connection.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/dav/DavServer.h"
#include "support/http/LargeFeed.h"

#include <QDirIterator>
#include <QProcess>
#include <atomic>
#include <csignal>
#include <thread>

namespace Brevant {
namespace {

struct DriveTest : testing::Test
{
    TemporaryHome home;
    Radicale server;
    /// "yyyy-MM-" of a month that the views can show.
    const QString month = Clock::Today().AddMonths(1).ToString("yyyy-MM-");

    /// Standard output, or standard error when a failure is expected.
    QString Drive(const QStringList& arguments, int exitCode = 0, const QString& zone = "Asia/Tokyo") const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TZ", zone);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(ProgramPath("quillon-drive"), arguments);
        process.waitForFinished(120'000);
        const QByteArray errors = process.readAllStandardError();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), exitCode) << errors.toStdString();
        return QString::fromUtf8(exitCode == 0 ? process.readAllStandardOutput() : errors).trimmed();
    }

    QString List() const { return Drive({"list", month + "10", month + "13"}); }
};

TEST_F(DriveTest, EditsAndSynchronises)
{
    const QString seriesPath = server.CalendarPath() + "s.ics";
    server.Put(seriesPath,
               EventResource("s", "DTSTART:" + QString(month).remove(u'-') + "12T000000Z\nRRULE:FREQ=DAILY;COUNT=2"));
    Drive({"connect", "caldav", server.Url(), DavServer::kUser, DavServer::kPassword});

    const QString id = Drive({"add", "Lunch", month + "10T12:00:00", month + "10T13:00:00"});
    Drive({"rename", id, "Tea \"for\" two"});
    Drive({"move", id, month + "11T16:00:00"});
    EXPECT_EQ(
        List(),
        QString(
            R"({"id":"%1","subject":"Tea \"for\" two","start":"%211T16:00:00","end":"%211T17:00:00","allDay":false})")
            .replace("%1", id)
            .replace("%2", month));
    EXPECT_EQ(server.List(server.CalendarPath()).size(), 1);

    Drive({"sync"});
    EXPECT_TRUE(server.Get(server.CalendarPath() + id + ".ics").contains("DTSTART;TZID=Asia/Tokyo:"));

    Drive({"delete", List().section(u'\n', 1).section(u'"', 3, 3)});
    Drive({"sync"});
    EXPECT_TRUE(server.Get(seriesPath).contains("EXDATE"));
}

TEST_F(DriveTest, ConnectsAnAccountThatSendsTimeZones)
{
    Drive({"connect", "caldav", server.Url(), DavServer::kUser, DavServer::kPassword, "--time-zones"});
    const QString id = Drive({"add", "Lunch", month + "10T12:00:00", month + "10T13:00:00"});
    Drive({"sync"});
    const QString stored = server.Get(server.CalendarPath() + id + ".ics");
    EXPECT_TRUE(stored.contains("BEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo\r\nBEGIN:STANDARD\r\n") &&
                stored.contains("TZOFFSETTO:+0900"))
        << stored.toStdString();
}

TEST_F(DriveTest, AStartThatTheClockSkipsKeepsTheLength)
{
    // The night on which summer time begins in Berlin next year: the clock goes from 02:00 to 03:00.
    QDate night(QDate::currentDate().year() + 1, 3, 31);
    while (night.dayOfWeek() != Qt::Sunday)
        night = night.addDays(-1);
    const QString day = night.toString("yyyy-MM-dd");
    const QString berlin = "Europe/Berlin";
    Drive({"connect", "caldav", server.Url(), DavServer::kUser, DavServer::kPassword}, 0, berlin);
    const QString id = Drive({"add", "Night", day + "T02:30:00", day + "T03:30:00"}, 0, berlin);
    EXPECT_EQ(Drive({"list", day, night.addDays(1).toString("yyyy-MM-dd")}, 0, berlin),
              QString(R"({"id":"%1","subject":"Night","start":"%2T03:30:00","end":"%2T04:30:00","allDay":false})")
                  .arg(id, day));

    Drive({"sync"}, 0, berlin);
    const QString stored = server.Get(server.CalendarPath() + id + ".ics");
    const QString date = QString(day).remove(u'-');
    EXPECT_TRUE(stored.contains("DTSTART;TZID=Europe/Berlin:" + date + "T033000\r\n") &&
                stored.contains("DTEND;TZID=Europe/Berlin:" + date + "T043000\r\n"))
        << stored.toStdString();
}

TEST_F(DriveTest, SaysWhyItFails)
{
    EXPECT_TRUE(Drive({"list"}, 1).startsWith("Usage:"));
    EXPECT_TRUE(Drive({"connect", "caldav", server.Url(), DavServer::kUser, DavServer::kPassword, "--zones"}, 1)
                    .startsWith("Usage:"));
    EXPECT_EQ(Drive({"connect", "caldav", server.Url(), DavServer::kUser, "wrong"}, 1), "Not authorized");
    EXPECT_EQ(Drive({"add", "A", month + "10T12:00:00", month + "10T13:00:00"}, 1),
              "No calendar takes new appointments");
    EXPECT_EQ(Drive({"list", "today", month + "10"}, 1), "today is not in the form yyyy-MM-dd");
}

TEST(DriveExitTest, AFirstSyncLongEnoughForTheLogToBeCopiedInTheBackgroundLeavesNoLogBehind)
{
    // About 2,800 pages of log, past the threshold at which the store copies it on a thread of its own.
    const LoopbackServer feed{[text = HttpResponse::Text(LargeFeed(16'000))](const HttpRequest&) { return text; }};
    const DriveProfile profile;
    profile.Drive({"connect", "webcal", feed.Url("/feed.ics")});
    profile.Drive({"sync"});

    // The last connection to close folds the log into the file and removes it, which the background's would prevent.
    QStringList files;
    for (QDirIterator found(profile.Path(), {"Quillon.db*"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        files += QFileInfo(found.next()).fileName();
    EXPECT_THAT(files, testing::ElementsAre("Quillon.db"));
    EXPECT_EQ(profile.Shown(QDate::currentDate().addDays(-200), QDate::currentDate().addDays(800)).size(), 31'200);
}

/// The size of the database file of a profile, which in WAL mode only the copying of the log changes; 0 while it has
/// none.
qint64 DatabaseSize(const DriveProfile& profile)
{
    for (QDirIterator found(profile.Path(), {"Quillon.db"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        return QFileInfo(found.next()).size();
    return 0;
}

TEST(DriveExitTest, KilledWhileTheLogIsCopiedInTheBackgroundTheNextSyncStoresItAll)
{
    // Killed during the first sync of a large feed while the log is copied into the file in the background: as the
    // first copy writes, and as one writes the middle of what the file will hold. The file stays sound, and the next
    // sync stores what an uninterrupted one does. Under the address sanitizer a sync takes many times as long, and a
    // smaller feed still copies the log in the background.
#ifdef __SANITIZE_ADDRESS__
    constexpr int kAppointments = 16'000;
#else
    constexpr int kAppointments = 50'000;
#endif
    const LoopbackServer feed{
        [text = HttpResponse::Text(LargeFeed(kAppointments))](const HttpRequest&) { return text; }};
    const DriveProfile reference;
    reference.Drive({"connect", "webcal", feed.Url("/feed.ics")});
    const qint64 created = DatabaseSize(reference);
    reference.Drive({"sync"});
    const QStringList expected = reference.Shown(QDate::currentDate().addDays(-200), QDate::currentDate().addDays(800));
    const qint64 synced = DatabaseSize(reference);
    ASSERT_GT(synced, 4 * created);

    for (const qint64 killAt : {created, synced / 2}) {
        const DriveProfile profile;
        profile.Drive({"connect", "webcal", feed.Url("/feed.ics")});
        std::thread killer;
        std::atomic<bool> killed = false;
        const auto outcome = profile.Run({"sync"}, [&](qint64 pid) {
            killer = std::thread([&, pid] {
                for (int i = 0; i < 200'000 && !killed; ++i) {
                    if (DatabaseSize(profile) > killAt) {
                        ::kill(pid_t(pid), SIGKILL);
                        killed = true;
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
        });
        killer.join();
        EXPECT_TRUE(killed);
        EXPECT_TRUE(outcome.Crashed);
        QString database;
        for (QDirIterator found(profile.Path(), {"Quillon.db"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();)
            database = found.next();
        EXPECT_EQ(Connection(database, false).Scalar<QString>("PRAGMA integrity_check"), "ok");
        profile.Drive({"sync"});
        EXPECT_EQ(profile.Shown(QDate::currentDate().addDays(-200), QDate::currentDate().addDays(800)), expected);
    }
}

} // namespace
} // namespace Brevant
