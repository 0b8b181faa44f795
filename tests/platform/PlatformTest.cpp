#include "platform/DeploymentSettings.h"
#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/PlatformError.h"
#include "platform/SettingsContainer.h"
#include "platform/SqliteVersion.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct PlatformTest : testing::Test
{
    TemporaryHome home;
};

TEST_F(PlatformTest, EveryFolderIsPrivateAndInsideTheHome)
{
    for (const QString& folder : {Folders::Local(), Folders::Shared("Signals"), Folders::Temporary(),
                                  Folders::Configuration(), Folders::Runtime(), Folders::Autostart()}) {
        EXPECT_TRUE(folder.startsWith(home.Path() + '/')) << folder.toStdString();
        EXPECT_EQ(QFile::permissions(folder).toInt() & 0x7077, 0x7000) << folder.toStdString();
    }
}

TEST_F(PlatformTest, TwoContainersOnOneFileSeeEachOthersTypedValues)
{
    SettingsContainer first(home.Path("settings.db"));
    SettingsContainer second(home.Path("settings.db"));
    for (const SettingValue& value : {SettingValue(-7), {true}, {std::uint8_t(2)}, {QString("12")}, {QString()}}) {
        first.Set("key", value);
        EXPECT_EQ(second.Find("key"), value);
    }
    second.Remove("key");
    EXPECT_EQ(first.FindOrAdd("key", 1), SettingValue(1));
    EXPECT_EQ(second.FindOrAdd("key", 2), SettingValue(1));
}

/// A plain connection to a settings file.
class RawConnection
{
public:
    explicit RawConnection(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &handle_);
        sqlite3_busy_timeout(handle_, 5000);
    }
    ~RawConnection() { sqlite3_close(handle_); }

    /// The first column of the statement's first row.
    QString Run(const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle_);
        const int result = sqlite3_step(statement);
        EXPECT_TRUE(result == SQLITE_ROW || result == SQLITE_DONE) << sqlite3_errmsg(handle_);
        const auto* first = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        QString text = first ? QString::fromUtf8(reinterpret_cast<const char*>(first)) : QString();
        sqlite3_finalize(statement);
        return text;
    }

protected:
    sqlite3* handle_ = nullptr;
};

/// A connection to the settings file as an older version of the program had it: in WAL mode, copying the log into the
/// file as SQLite does by default.
struct OlderVersion : RawConnection
{
    explicit OlderVersion(const QString& path) : RawConnection(path)
    {
        Run("PRAGMA journal_mode = WAL");
        Run("CREATE TABLE IF NOT EXISTS Setting (Key TEXT PRIMARY KEY, Kind INTEGER NOT NULL, Value) WITHOUT ROWID");
    }

    /// Stores a text, as a setting of the kind text.
    void Set(const QString& key, const QString& text)
    {
        Run("INSERT OR REPLACE INTO Setting VALUES ('" + key + "', 3, '" + text + "')");
    }
    QString Find(const QString& key) { return Run("SELECT Value FROM Setting WHERE Key = '" + key + "'"); }
    /// Leaves what it wrote in the log when it closes, as a process that was killed does.
    void LeaveTheLog() { sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
};

/// The journal of the file, as a new connection finds it.
QString JournalOf(const QString& path)
{
    return RawConnection(path).Run("PRAGMA journal_mode");
}

TEST_F(PlatformTest, ContainersThatAreCreatedAtOnceAgreeOnTheFirstValue)
{
    const QString path = home.Path("settings.db");
    for (const bool hasLog : {false, true}) {
        SCOPED_TRACE(hasLog ? "a file with a log" : "a new file");
        if (hasLog) {
            QFile::remove(path);
            OlderVersion older(path);
            older.Set("other", "x");
            older.LeaveTheLog();
        }
        std::array<SettingValue, 8> seen;
        {
            std::vector<std::jthread> openers;
            for (int i = 0; i < int(seen.size()); ++i)
                openers.emplace_back([&, i] { seen[i] = SettingsContainer(path).FindOrAdd("id", i); });
        }
        EXPECT_THAT(seen, testing::Each(seen[0]));
        EXPECT_EQ(SettingsContainer(path).Find("other"),
                  hasLog ? std::optional<SettingValue>(QString("x")) : std::nullopt);
    }
}

TEST_F(PlatformTest, TheSettingsFileKeepsALogOnlyWhereSQLiteCopiesItSoundlyBesideWriters)
{
    const struct
    {
        int Version;
        bool IsSound;
    } versions[] = {{3040001, false}, {3044005, false}, {3044006, true},  {3045000, false}, {3050006, false},
                    {3050007, true},  {3051000, false}, {3051002, false}, {3051003, true},  {3052000, true}};
    for (const auto& [version, isSound] : versions)
        EXPECT_EQ(SqliteVersion::MayCopyLogBesideWriters(version), isSound) << version;
    const QString expected = SqliteVersion::MayCopyLogBesideWriters() ? "wal" : "delete";

    // A new file.
    const QString path = home.Path("settings.db");
    SettingsContainer(path).Set("key", 1);
    EXPECT_EQ(JournalOf(path), expected);

    // A file that an older version left with what it wrote still in the log.
    {
        OlderVersion older(path);
        older.Set("older", "kept");
        older.LeaveTheLog();
    }
    ASSERT_TRUE(QFileInfo::exists(path + "-wal"));
    SettingsContainer container(path);
    EXPECT_EQ(container.Find("older"), SettingValue(QString("kept")));
    EXPECT_EQ(container.Find("key"), SettingValue(1));
    EXPECT_EQ(JournalOf(path), expected);
    if (expected == "delete") {
        EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    }
}

TEST_F(PlatformTest, ContainersWorkBesideAnOlderVersionThatKeepsTheFileInWalMode)
{
    const QString path = home.Path("settings.db");
    {
        SettingsContainer first(path);
        // It opens the file after this version did, and gives it a log again.
        OlderVersion older(path);
        older.Set("older", "1");
        EXPECT_EQ(first.Find("older"), SettingValue(QString("1")));
        first.Set("first", QString("2"));
        EXPECT_EQ(older.Find("first"), "2");

        // One that opens it while the older version has it open.
        SettingsContainer second(path);
        EXPECT_EQ(second.Find("older"), SettingValue(QString("1")));
        second.Set("second", QString("3"));
        EXPECT_EQ(older.Find("second"), "3");
        EXPECT_EQ(first.Find("second"), SettingValue(QString("3")));
        older.Set("older", "4");
        EXPECT_EQ(second.Find("older"), SettingValue(QString("4")));
    }
    // Once they have all gone, the next opener leaves the log where it must.
    SettingsContainer third(path);
    EXPECT_EQ(third.Find("older"), SettingValue(QString("4")));
    EXPECT_EQ(JournalOf(path), SqliteVersion::MayCopyLogBesideWriters() ? "wal" : "delete");
}

TEST_F(PlatformTest, DamagedSettingsFileIsNamedAndLeftAlone)
{
    const QByteArray garbage(5000, 'x');
    WriteFile(home.Path("settings.db"), garbage);
    EXPECT_THAT([&] { SettingsContainer(home.Path("settings.db")); },
                ThrowsMessage<PlatformError>(HasSubstr("settings.db")));
    EXPECT_EQ(ReadTextFile(home.Path("settings.db")), garbage);
}

TEST_F(PlatformTest, TheUsersDeploymentSettingsOverrideTheDefaults)
{
    WriteFile(DeploymentSettings::UserFilePath(),
              "\xEF\xBB\xBF[Maps]\r\n# Key = no\r\n  Key = a,b;c=d \r\n[Relay]\nHostUrl=https://relay.example/\n");
    DeploymentSettings::Reload();
    EXPECT_EQ(DeploymentSettings::Get("Maps/Key"), "a,b;c=d");
    EXPECT_EQ(DeploymentSettings::Get("Maps/HostUrl"), "https://dev.virtualearth.net");
    EXPECT_EQ(DeploymentSettings::GetUrl("Relay/HostUrl", "/x"), "https://relay.example/x");
    EXPECT_EQ(DeploymentSettings::GetUrl("Maker/Website", "/x"), "");
}

TEST_F(PlatformTest, MailFieldsCannotAddToTheMessage)
{
    Launcher::ComposeMail({"a@b.example?attach=/etc/passwd", "x&cc=y", "1\r\n2"});
    EXPECT_THAT(home.Launches(), ElementsAre(ElementsAre("xdg-open", "mailto:a@b.example%3Fattach%3D%2Fetc%2Fpasswd"
                                                                     "?subject=x%26cc%3Dy&body=1%0D%0A2")));
}

TEST_F(PlatformTest, ASchemeIsHandledOnceAProgramRegistersIt)
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.Path().toUtf8());
    Launcher::ReplaceProgramStarter({});
    EXPECT_FALSE(Launcher::OpenUri(QUrl("ardelle:today")));

    QDir(home.Path()).mkdir("applications");
    WriteFile(home.Path("applications/mimeinfo.cache"), "[MIME Cache]\nx-scheme-handler/ardelle=ardelle.desktop;\n");
    EXPECT_TRUE(Launcher::HasSchemeHandler("ardelle"));
    EXPECT_FALSE(Launcher::HasSchemeHandler("ard"));
    qputenv("XDG_DATA_HOME", dataHome);
}

TEST_F(PlatformTest, ReportsGoToALocalFileOfBoundedSize)
{
    ReportSink::Start();
    const QString path = Folders::Local() + "/Reports.jsonl";
    for (int i = 0; i < 50; ++i)
        ReportSink::Send({.Type = Report::Kind::Error, .Name = QString::number(i), .Details = QString(100'000, '\n')});
    EXPECT_LT(QFile(path).size(), 1'500'000);
    const QString last = ReadTextFile(path).split('\n', Qt::SkipEmptyParts).last();
    EXPECT_EQ(QJsonDocument::fromJson(last.toUtf8())["Error"].toString(), "49");
}

} // namespace
} // namespace Brevant
