#include "DriveProfile.h"
#include "support/base/Testing.h"

#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

namespace Brevant {
namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

/// A profile with an account and some appointments, which then meets a failure.
struct FailuresTest : testing::Test
{
    Radicale server;
    DriveProxy proxy{server};
    DriveProfile profile;
    const QString month = QDate::currentDate().addMonths(1).toString("yyyy-MM-");
    const QString database = profile.Path("shared/TarnDatabase/Quillon.db");
    const QString settings = profile.Path("local/Settings.db");
    QStringList before;

    void SetUp() override
    {
        profile.Drive({"connect", "caldav", proxy.Url(), DavServer::kUser, DavServer::kPassword});
        for (int day = 10; day < 15; ++day) {
            const QString date = month + QString::number(day);
            profile.Drive({"add", "Lunch " + QString::number(day), date + "T12:00:00", date + "T13:00:00"});
        }
        profile.Drive({"sync"});
        before = profile.Shown(month);
        ASSERT_EQ(before.size(), 5);
    }

    /// Expects failure, and returns what the program said.
    QString Fails(const QStringList& arguments, const std::function<void()>& limit = {},
                  const QString& program = "quillon-drive")
    {
        const DriveProfile::Outcome outcome = profile.Run(arguments, {}, limit, program);
        EXPECT_FALSE(outcome.Crashed) << outcome.Errors.toStdString();
        EXPECT_NE(outcome.ExitCode, 0);
        return outcome.Errors;
    }

    void ExpectAFullDiskLosesNothing(const std::function<void()>& fullDisk, const std::function<void()>& free,
                                     const std::string& says);
};

/// A small tmpfs over the database's folder, with what the folder held, while it lives. Mounting one needs root.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, qint64 bytes) : folder_(folder)
    {
        const QString aside = folder + ".aside";
        if (!QDir().rename(folder, aside) || !QDir().mkpath(folder))
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        mounted_ = mount("tmpfs", folder.toUtf8(), "tmpfs", 0, options.constData()) == 0;
        for (const QString& name : QDir(aside).entryList(QDir::Files))
            QFile::copy(aside + u'/' + name, folder + u'/' + name);
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount(folder_.toUtf8());
    }

    bool Mounted() const { return mounted_; }
    void Grow() const { mount("tmpfs", folder_.toUtf8(), "tmpfs", MS_REMOUNT, "size=256m"); }

private:
    QString folder_;
    bool mounted_ = false;
};

/// A synchronisation that receives much and sends an edit fails with a message that holds `says`, and loses nothing.
void FailuresTest::ExpectAFullDiskLosesNothing(const std::function<void()>& fullDisk, const std::function<void()>& free,
                                               const std::string& says)
{
    for (int i = 0; i < 300; ++i) {
        const QString uid = "bulk-" + QString::number(i);
        const QString day = QString(month).remove(u'-') + "20";
        server.WriteFile(server.CalendarPath() + uid + ".ics",
                         EventResource(uid, "SUMMARY:Bulk " + QString::number(i) +
                                                "\nDESCRIPTION:" + QString(2000, u'x') + "\nDTSTART:" + day +
                                                "T090000Z\nDTEND:" + day + "T100000Z"));
    }
    profile.Drive({"rename", profile.Listed(month).at(0).Id, "Dinner"});
    const QStringList edited = profile.Shown(month);

    const QString said = Fails({"sync"}, fullDisk);
    EXPECT_THAT(said.toStdString(), testing::HasSubstr(says));
    EXPECT_THAT(said.toStdString(), testing::HasSubstr(database.toStdString()));
    // The items of the feed that were stored in a batch before the one that failed stay, and how many those are
    // depends on the speed of the build. Apart from them, what is shown is what was shown before.
    QStringList shown = profile.Shown(month);
    const qsizetype stored =
        shown.removeIf([](const QString& line) { return line.section(u' ', 1).startsWith("Bulk "); });
    EXPECT_EQ(shown, edited);
    EXPECT_LT(stored, 300);

    free();
    profile.Drive({"sync"});
    EXPECT_EQ(profile.Shown(month).size(), 305);
    EXPECT_TRUE(SubjectsOn(server, server.CalendarPath()).contains("Dinner"));
}

TEST_F(FailuresTest, AFileThatMayNotGrowIsNamedAndLosesNoEdit)
{
    // As for a disk that is nearly full, no file may grow beyond what the largest has now and a little more. This
    // needs no root, but the write fails with EFBIG rather than ENOSPC.
    const qint64 room = std::max(QFileInfo(database).size(), QFileInfo(database + "-wal").size()) + 64 * 1024;
    const auto limit = [room] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(room), rlim_t(room)};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    ExpectAFullDiskLosesNothing(
        limit, [] {}, "cannot be read or written");
}

TEST_F(FailuresTest, AFullDiskIsNamedAndLosesNoEdit)
{
    const QString folder = QFileInfo(database).path();
    const SmallDisk disk(folder, QFileInfo(database).size() + 256 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "Mounting a tmpfs needs root";
    ExpectAFullDiskLosesNothing(
        {}, [&] { disk.Grow(); }, "The disk is full");
}

TEST_F(FailuresTest, ADamagedDatabaseIsNamedAndLeftAsItIs)
{
    // The second page, whose size the file's header gives.
    QByteArray damaged = Contents(database);
    ASSERT_GT(damaged.size(), 100);
    const int page = (uchar(damaged[16]) << 8) | uchar(damaged[17]);
    ASSERT_GE(damaged.size(), 2 * page);
    damaged.replace(page, page, QByteArray(page, '\x5a'));
    Write(database, damaged);

    for (const QStringList& command : {QStringList{"list", month + "01", month + "28"}, QStringList{"sync"}}) {
        const QString said = Fails(command);
        EXPECT_THAT(said.toStdString(), testing::HasSubstr("damaged"));
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(database.toStdString()));
        EXPECT_TRUE(Contents(database) == damaged);
    }
    Fails({}, {}, "quillon-background");
    EXPECT_THAT(Contents(profile.Path("local/BackgroundTask.log")).toStdString(), testing::HasSubstr("damaged"));
    EXPECT_TRUE(Contents(database) == damaged);
}

TEST_F(FailuresTest, ADamagedSettingsFileIsNamedAndLeftAsItIs)
{
    const QByteArray sound = Contents(settings);
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(8000, '\x5a');
    Write(settings, damaged);
    QFile::remove(settings + "-wal");
    QFile::remove(settings + "-shm");

    for (const QStringList& command : {QStringList{"list", month + "01", month + "28"}, QStringList{"sync"}}) {
        const QString said = Fails(command);
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(settings.toStdString()));
        EXPECT_TRUE(Contents(settings) == damaged);
    }
    Fails({}, {}, "quillon-background");
    EXPECT_THAT(Contents(profile.Path("local/BackgroundTask.log")).toStdString(),
                testing::HasSubstr(settings.toStdString()));
    EXPECT_TRUE(Contents(settings) == damaged);

    // Put back, it serves as before.
    Write(settings, sound);
    EXPECT_EQ(profile.Shown(month), before);
}

} // namespace
} // namespace Brevant
