#include "platform/DeploymentSettings.h"
#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/PlatformError.h"
#include "platform/SettingsContainer.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QDir>
#include <QFile>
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

TEST_F(PlatformTest, ContainersThatAreCreatedAtOnceAgreeOnTheFirstValue)
{
    std::array<SettingValue, 8> seen;
    {
        std::vector<std::jthread> openers;
        for (int i = 0; i < int(seen.size()); ++i)
            openers.emplace_back([&, i] { seen[i] = SettingsContainer(home.Path("settings.db")).FindOrAdd("id", i); });
    }
    EXPECT_THAT(seen, testing::Each(seen[0]));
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
