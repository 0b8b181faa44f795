#include "AccountDialogTest.h"
#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "platform/Connectivity.h"
#include "support/dav/DavServer.h"

#include <QSignalSpy>

namespace Brevant {
namespace {

using testing::IsEmpty;

const QString kDentist =
    EventResource("dentist", "SUMMARY:Dentist\nDTSTART:20240314T090000Z\nDTEND:20240314T100000Z\n");

class AddAccount : public AccountDialogTest
{
protected:
    void ConnectTo(const QString& server, const QString& password = DavServer::kPassword)
    {
        window.Fill("txtBoxServer", server);
        window.Fill("txtBoxUserName", DavServer::kUser);
        window.Fill("txtBoxPassword", password);
        window.Press(Qt::Key_Return);
    }

    bool HasAppointment(const QString& subject)
    {
        return WaitUntil([&] { return !GetModel().SearchCalendarItems(subject, true, 1).empty(); });
    }
};

TEST_F(AddAccount, FirstStartLeadsToTheEventsOfARealServer)
{
    const Radicale server;
    server.Put(server.CalendarPath() + "dentist.ics", kDentist);
    server.Put(server.MakeCalendar("Work") + "review.ics", QString(kDentist).replace("Dentist", "Review"));
    Launch();
    ASSERT_TRUE(window.Shows("txtNoAccounts"));
    EXPECT_EQ(window.FindAll("accountKind").size(), 12);
    window.Screenshot("accounts-choose");
    const QSignalSpy finished(&Dialogs(), &AccountDialogs::Finished);

    window.Click("Nextcloud");
    ASSERT_TRUE(window.Shows("txtBoxServer"));
    window.Click("btnBack");
    window.Click("CalDAV");
    window.Click("btnAdvanced");
    window.Screenshot("accounts-caldav");
    ConnectTo(' ' + server.Url());
    window.Click("Work");
    EXPECT_EQ(window.Item("steps").property("current"), 3);
    window.Screenshot("accounts-setup");
    window.Click("btnFinish");
    ASSERT_TRUE(window.Shows("Account added"));
    window.Screenshot("accounts-added");
    EXPECT_EQ(finished.size(), 0);
    window.Click("Close");

    EXPECT_TRUE(window.Shows("Up to date"));
    window.Click("List");
    EXPECT_TRUE(window.Shows("Dentist"));
    EXPECT_FALSE(window.Find("Review"));
    EXPECT_EQ(finished.size(), 1);

    Quit();
    Launch();
    EXPECT_FALSE(Dialogs().IsAnyAccountDialogOpen());
    ASSERT_TRUE(WaitForWorkers());
    Dialogs().ShowAccountSettings(GetModel().CalendarAccounts().at(0));
    window.Click("Work");
    EXPECT_FALSE(window.Find("steps"));
    window.Screenshot("accounts-settings");
    window.Click("Save");
    EXPECT_TRUE(HasAppointment("Review"));
}

TEST_F(AddAccount, ACalendarWithoutAccountsOffersTheChooserAgain)
{
    const Radicale server;
    server.Put(server.CalendarPath() + "dentist.ics", kDentist);
    Launch();
    ASSERT_TRUE(window.Shows("txtNoAccounts"));
    EXPECT_FALSE(window.Find("accountHint")) << "the chooser says it first";
    window.Click("Cancel");
    ASSERT_TRUE(window.Shows("accountHint"));
    window.Screenshot("accounts-hint");
    // It lies above the view, which keeps all of its controls in reach. A narrow window shows the list.
    const std::pair<const char*, int> views[] = {
        {"monthView", 1280}, {"monthView", 2560}, {"listView", 360}, {"listView", 1280}, {"listView", 2560}};
    for (const auto& [view, width] : views) {
        window.Resize(width, 800);
        ASSERT_TRUE(window.Shows(view)) << view << " " << width;
        EXPECT_LE(window.Bounds("accountHint").bottom(), window.Bounds(view).top()) << view << " " << width;
        EXPECT_GT(window.Bounds(view).height(), 500) << view << " " << width;
    }
    window.Resize(1280, 800);

    window.Click("Add an account");
    ASSERT_TRUE(window.Shows("txtNoAccounts"));
    window.Click("CalDAV");
    ConnectTo(server.Url());
    FinishSetUp();
    EXPECT_TRUE(window.Hides("accountHint"));
    EXPECT_TRUE(HasAppointment("Dentist"));
}

TEST_F(AddAccount, EveryFailureSaysWhatToDoAndKeepsTheInput)
{
    const auto answer = [](HttpResponse response) { return [response](const HttpRequest&) { return response; }; };
    const Radicale radicale;
    const LoopbackServer webSite(answer(HttpResponse::Text("<html>Welcome</html>", 200, "text/html")));
    const LoopbackServer selfSigned(answer({}), LoopbackServer::Security::SelfSignedTls);
    const LoopbackServer nothing(answer({404}));
    const LoopbackServer broken(answer({503}));
    const std::pair<QString, const char*> cases[] = {
        {LoopbackServer::RefusingUrl(), "could not be reached"},
        {webSite.Url(), "No calendar server"},
        {selfSigned.Url(), "certificate cannot be trusted"},
        {nothing.Url(), "No calendar server"},
        {broken.Url(), "problem of its own"},
        {radicale.Url(), "password was not accepted"},
    };

    Choose("CalDAV");
    window.Click("btnConnect");
    EXPECT_TRUE(ShowsPart("Fill in the marked fields"));
    for (const auto& [address, advice] : cases) {
        ConnectTo(address, "wrong");
        EXPECT_TRUE(ShowsPart(advice));
        EXPECT_EQ(TextOf("txtBoxServer"), address);
        EXPECT_EQ(TextOf("txtBoxPassword"), "wrong");
    }
    EXPECT_TRUE(ShowsPart("two-step verification"));
    window.Click("OK");
    EXPECT_TRUE(window.Shows("Could not connect to CalDAV: Not authorized"));
    window.Screenshot("accounts-refused");

    // Refused before sending: the advice names the switch, and no small print repeats it.
    ApplicationSettings::Instance().HttpsOnly.Set(true);
    const auto requests = nothing.Requests().size();
    ConnectTo(nothing.Url());
    EXPECT_TRUE(ShowsPart("turn off \"Allow only secure connections (https)\" in Settings, Options, Security"));
    EXPECT_EQ(window.Item("txtStatus").property("detail").toString(), "");
    EXPECT_EQ(nothing.Requests().size(), requests);
    window.Screenshot("accounts-https-only");
    EXPECT_THAT(GetModel().Accounts(), IsEmpty());
}

TEST_F(AddAccount, AnAttemptRunsOnceAndCancelAbandonsIt)
{
    const LoopbackServer server([](const HttpRequest&) { return HttpResponse::Stall(); });
    Choose("CalDAV");
    ConnectTo(server.Url());
    ASSERT_TRUE(server.WaitForRequests(1));
    window.Press(Qt::Key_Return);
    EXPECT_FALSE(window.Item("btnBack").isEnabled());
    window.Click("Cancel");

    EXPECT_TRUE(WaitUntil([&] { return !Dialogs().IsAnyAccountDialogOpen() && WaitForWorkers(0); }));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(AddAccount, AMalformedAppPasswordIsNotSent)
{
    const LoopbackServer server([](const HttpRequest&) { return HttpResponse{503}; });
    home.SetDeploymentSetting("CalDav/ICloudUrl", server.Url());
    Choose("iCloud");
    ASSERT_TRUE(window.Shows("txtBoxUserName"));
    window.Screenshot("accounts-icloud");
    window.Type("ann@example.org");
    window.Fill("txtBoxPassword", "MyUsualPassword");
    window.Click("btnConnect");
    EXPECT_TRUE(ShowsPart("not an app-specific password"));
    EXPECT_THAT(server.Requests(), IsEmpty());

    window.Fill("txtBoxPassword", "abcdefghijklmnop");
    window.Click("btnConnect");
    EXPECT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(TextOf("txtBoxPassword"), "abcd-efgh-ijkl-mnop");
}

TEST_F(AddAccount, AFeedIsSubscribedOnceAndCanBeRemoved)
{
    const LoopbackServer server([](const HttpRequest& request) {
        return HttpResponse::Text(request.Path() == "/feed.ics" ? kDentist : "<html>Welcome</html>");
    });
    const QString link = server.Url("/feed.ics").replace("http:", "webcal:");

    Choose("Internet calendar");
    window.Fill("txtWebCalAddress", server.Url("/index.html"));
    window.Click("btnConnect");
    EXPECT_TRUE(ShowsPart("no calendar at this address"));
    window.Screenshot("accounts-webcal");
    window.Fill("txtWebCalAddress", link);
    window.Click("btnConnect");
    ASSERT_TRUE(window.Shows("btnFinish"));
    window.Click("Cancel");
    Quit();

    Launch({link});
    EXPECT_THAT(GetModel().Accounts(), IsEmpty());
    FinishSetUp();
    EXPECT_TRUE(HasAppointment("Dentist"));

    Launch({link});
    window.Click("btnFinish");
    EXPECT_TRUE(window.Shows("This account is already connected."));
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("btnFinish"));
    ASSERT_EQ(GetModel().Accounts().size(), 1);

    Dialogs().ShowAccountSettings(GetModel().CalendarAccounts().at(0));
    window.Click("btnRemoveAccount");
    window.Click("No");
    window.Click("btnRemoveAccount");
    EXPECT_EQ(GetModel().Accounts().size(), 1);
    window.Click("Yes");
    ASSERT_TRUE(window.Hides("btnRemoveAccount"));
    EXPECT_THAT(GetModel().Accounts(), IsEmpty());
    EXPECT_THAT(GetModel().SearchCalendarItems("Dentist", true, 1), IsEmpty());
}

TEST_F(AddAccount, OfflineTheChooserStays)
{
    ApplicationSettings::Instance().DebugIsOn.Set(true);
    Connectivity::Override(ConnectivityLevel::NoInternet);
    Choose("CalDAV");
    EXPECT_TRUE(ShowsPart("needs an internet connection"));
    window.Click("OK");
    EXPECT_EQ(window.FindAll("accountKind").size(), 14);
    for (const QQuickItem* kind : window.FindAll("accountKind")) {
        EXPECT_NE(kind->property("text").toString(), "");
        EXPECT_NE(kind->property("description").toString(), "");
    }
}

TEST_F(AddAccount, AChangedPasswordLeadsToRepairAndAGoodSynchronisation)
{
    const Radicale radicale;
    const auto basic = [](const QString& password) {
        return "Basic " + QString(DavServer::kUser + (':' + password)).toUtf8().toBase64();
    };
    std::atomic<const char*> password = "old";
    const LoopbackServer server([&](HttpRequest request) {
        if (request.Header("Authorization") != basic(password.load()))
            return HttpResponse{401};
        request.Headers.Set("Authorization", basic(DavServer::kPassword));
        return radicale.Forward(request);
    });
    Choose("CalDAV");
    ConnectTo(server.Url(), "old");
    FinishSetUp();
    ASSERT_TRUE(window.Shows("Up to date"));

    password = "new";
    radicale.Put(radicale.CalendarPath() + "dentist.ics", kDentist);
    window.Click("btnSync");
    ASSERT_TRUE(window.Shows("CalDAV no longer accepts the sign-in of bob@example.org."));
    window.Screenshot("accounts-repair-banner");
    window.Click("Repair");
    EXPECT_EQ(TextOf("txtBoxServer"), server.Url());
    EXPECT_FALSE(window.Find("steps") || window.Find("btnAdvanced") || window.Find("btnBack"));
    window.Screenshot("accounts-repair");

    window.Type("wrong");
    window.Press(Qt::Key_Return);
    window.Click("OK");
    EXPECT_EQ(GetModel().Accounts().at(0)->AccountSecurityInfo().Password, "old");
    window.Fill("txtBoxPassword", "new");
    window.Click("btnConnect");
    EXPECT_TRUE(window.Shows("Up to date"));
    EXPECT_TRUE(HasAppointment("Dentist"));
    EXPECT_TRUE(window.Hides("View"));
    EXPECT_FALSE(Dialogs().IsAnyAccountDialogOpen());
}

} // namespace
} // namespace Brevant
