#include "common/errors/Exception.h"
#include "common/settings/ApplicationSettings.h"
#include "common/web/EMail.h"
#include "common/web/JsonWebToken.h"
#include "common/web/QuillonUrl.h"
#include "common/web/TarnLauncher.h"
#include "common/web/UrlParam.h"
#include "common/web/WebBrowser.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UrlParam, ReadsQueriesFragmentsAndForms)
{
    const std::tuple<const char*, const char*, std::optional<QString>> cases[] = {
        {"https://x/?A=1&b=x%20y+z&c&A=3", "a", "3"},
        {"https://x/?A=1&b=x%20y+z&c&A=3", "B", "x y z"},
        {"https://x/?A=1&b=x%20y+z&c&A=3", "c", std::nullopt},
        {"https://x/#expires_in=60", "expires_in", "60"},
        {"https://x/?#access_token=t", "access_token", "t"},
        {"https://x/?code=YQ==&state=1", "code", "YQ=="},
        {"https://x/?code=a#_=_", "code", "a"},
        {"code=%C3%A9%2B", "code", "é+"},
    };
    for (const auto& [url, name, value] : cases)
        EXPECT_EQ(UrlParam(url).Get(name), value) << url;
}

struct Claims
{
    QString name;

    static void Describe(FieldList<Claims>& field) { field("name", &Claims::name); }
};

TEST(JsonWebToken, DecodesTheUrlSafeAlphabetWithoutPadding)
{
    const auto token = JsonWebToken<Claims>::Create("e30.eyJuYW1lIjoiPz8_Pj4-In0.sig");
    EXPECT_EQ(token->Header, "{}");
    EXPECT_EQ(token->PayLoad.name, "??\?>>>");
    EXPECT_FALSE(JsonWebToken<Claims>::Create(""));
    EXPECT_THROW(JsonWebToken<Claims>::Create("e30.e30"), ArgumentException);
    EXPECT_THROW(JsonWebToken<Claims>::Create("e30.e*30.sig"), FormatException);
}

TEST(EMail, ChecksTheWholeAddress)
{
    for (const char* good : {"Ann+cal@Example.ORG", "o'neil.j@a-b.c1.example"})
        EXPECT_TRUE(EMail::IsValidEMail(good)) << good;
    for (const char* bad : {"", "ann@localhost", "a..b@x.org", "ann@-x.org", "ann@x.org\n", "Ann <ann@x.org>"})
        EXPECT_FALSE(EMail::IsValidEMail(bad)) << bad;
}

struct LaunchTest : testing::Test
{
    TemporaryHome home;
};

TEST_F(LaunchTest, FilesAndPathsAreNeverOpenedAndOutsideLinksOnlyAsWebPages)
{
    for (const char* url : {"", "/etc/passwd", "--help", "FILE:///etc/passwd", "file:notes.desktop"})
        EXPECT_FALSE(WebBrowser::OpenUrl(url)) << url;
    for (const char* url : {"smb://host/share", "Room:12", "javascript:alert(1)", "http:"})
        EXPECT_FALSE(WebBrowser::OpenWebAddress(url)) << url;
    EXPECT_THAT(home.Launches(), IsEmpty());

    EXPECT_TRUE(WebBrowser::OpenWebAddress(" HTTPS://meet.example/a b;`id`"));
    EXPECT_THAT(home.Launches(), ElementsAre(ElementsAre("xdg-open", "https://meet.example/a%20b;%60id%60")));
}

TEST_F(LaunchTest, TheMakersPagesOpenOnlyWhereTheyAreSet)
{
    UserFeedback::LaunchFeedback(QuillonUrl::Uservoice());
    UserFeedback::LaunchFeedback(UserFeedback::WindowsFeedback);
    EXPECT_FALSE(TarnLauncher::LaunchArdelle("today"));
    EXPECT_THAT(home.UsageEvents(), IsEmpty());

    home.SetDeploymentSetting("Maker/SupportSite", "https://help.example");
    home.SetDeploymentSetting("Store/ArdelleUrl", "appstream://ardelle");
    UserFeedback::LaunchFeedback(QuillonUrl::Uservoice());
    TarnLauncher::LaunchArdelle("today");
    EXPECT_THAT(home.Launches(), ElementsAre(ElementsAre("xdg-open", "https://help.example/s5-quillon-windows/ideas"),
                                             ElementsAre("xdg-open", "appstream://ardelle")));
    EXPECT_EQ(home.UsageEvents().at(0).Property("ViewName"), "WebUservoice");
}

TEST_F(LaunchTest, ASharedFileStaysInTheTemporaryFolderWhateverItsName)
{
    for (const QString& name : {QString("../../x',y.ics"), QString(300, u'會') + ".ics"}) {
        ASSERT_TRUE(TarnLauncher::ShareIcs(name, "BEGIN"));
        const QString path = home.Launches().back().at(3);
        EXPECT_EQ(path.section('/', 0, -2), Folders::Temporary());
        EXPECT_TRUE(path.endsWith(".ics"));
        EXPECT_EQ(ReadTextFile(path), "BEGIN");
    }
}

TEST_F(LaunchTest, ASupportMailDescribesTheInstallation)
{
    const ScopedClock clock("Europe/Berlin");
    const QString end =
        "Culture=en-US\r\nTimeZone=Europe/Berlin\r\nID=" + ApplicationSettings::Instance().ApplicationID() + "\r\n";
    EXPECT_THAT(EMail::GetBodySupportInfo().toStdString(), testing::EndsWith(end.toStdString()));
}

} // namespace
} // namespace Brevant
