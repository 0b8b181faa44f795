#include "CalDavFixture.h"

#include <QRegularExpression>

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Listing = CalDavFixture<Radicale>;

void Replace(HttpResponse& response, const QString& pattern, const QString& replacement)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    response.Body = QString::fromUtf8(response.Body).replace(expression, replacement).toUtf8();
}

/// Instead of refusing a token that it no longer keeps, the server lists all that it has, and no deletions.
auto ForgettingTokens(const DavServer& server)
{
    return [&server](const HttpRequest& request, HttpResponse& response) {
        if (!request.Body.contains("sync-collection"))
            return;
        HttpRequest fromStart = request;
        fromStart.Body = QString::fromUtf8(request.Body)
                             .replace(QRegularExpression("<sync-token>[^<]*</sync-token>"), "<sync-token />")
                             .toUtf8();
        response = server.Forward(fromStart);
        // The server here still names what it deleted.
        Replace(response, "<response><href>[^<]*</href><status>HTTP/1.1 404[^<]*</status></response>", "");
    };
}

/// The PROPFIND requests that list a calendar's events with their tags.
qsizetype FullListings(const std::vector<HttpRequest>& requests)
{
    return std::ranges::count_if(requests, [](const HttpRequest& request) {
        return request.Method == "PROPFIND" && request.Body.contains("getetag");
    });
}

TEST_F(Listing, KeepsACalendarListedWithAnErrorAndSendsItsEditsWhenItIsBack)
{
    const QString work = server.MakeCalendar("Work");
    server.Put(work + "a.ics", EventResource("a", "DTSTART:20240305T090000Z\nSUMMARY:Planned"));
    Connect();

    // A damaged calendar: the home lists it with an error, and every request for it fails.
    const QString member = "<response><href>" + work + "</href>";
    const QString failures[] = {
        member + "<propstat><prop><resourcetype /></prop><status>HTTP/1.1 500 Internal Server Error</status>"
                 "</propstat></response>",
        member + "<status>HTTP/1.1 500 Internal Server Error</status></response>",
    };
    for (const QString& failure : failures) {
        device.Save(Renamed(device.StartingAt("2024-03-05 10:00"), "Renamed " + QString::number(failure.size())));
        tamper = [&](const HttpRequest& request, HttpResponse& response) {
            if (request.Target.startsWith(work))
                response = HttpResponse::Text("Internal error", 500);
            Replace(response, QRegularExpression::escape(member) + ".*?</response>", failure);
        };
        const AllSyncResults results = device.TrySync();
        const QString errors = ErrorsOf(results).join(u'\n');
        EXPECT_TRUE(errors.contains("The server reported an error for the calendar \"Work\" (status 500)"))
            << errors.toStdString();
        EXPECT_EQ(results.Deleted, 0);
        EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Renamed " + QString::number(failure.size())));

        tamper = nullptr;
        device.Sync();
        EXPECT_TRUE(server.Get(work + "a.ics").contains("SUMMARY:Renamed " + QString::number(failure.size())));
        EXPECT_EQ(device.Account().GetCalendars().size(), 2u);
    }
}

TEST_F(Listing, TellsOfANewCalendarListedWithAnErrorAndAddsItWhenItIsBack)
{
    Connect();
    const QString work = server.MakeCalendar("Work");
    server.Put(work + "a.ics", EventResource("a", "DTSTART:20240305T090000Z\nSUMMARY:Planned"));
    tamper = [&](const HttpRequest&, HttpResponse& response) {
        Replace(response, QRegularExpression::escape("<response><href>" + work + "</href>") + ".*?</response>",
                "<response><href>" + work + "</href><status>HTTP/1.1 500 Broken</status></response>");
    };
    const QStringList errors = ErrorsOf(device.TrySync());
    EXPECT_THAT(errors, ElementsAre("The server reported an error for a calendar that is not shown here yet, at " +
                                    work + " (status 500). It is added once the server lists it without one."));
    EXPECT_EQ(device.Account().GetCalendars().size(), 1u);

    tamper = nullptr;
    device.Sync();
    EXPECT_EQ(device.Account().GetCalendars().size(), 2u);
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Planned"));
}

TEST_F(Listing, TellsOfTheUnsentEditsOfACalendarDeletedOnTheServer)
{
    const QString work = server.MakeCalendar("Work");
    const QString old = server.MakeCalendar("Old");
    server.Put(work + "a.ics", EventResource("a", "DTSTART:20240305T090000Z\nSUMMARY:Planned"));
    server.Put(old + "b.ics", EventResource("b", "DTSTART:20240306T090000Z\nSUMMARY:Past"));
    Connect();
    device.Save(Renamed(device.StartingAt("2024-03-05 10:00"), "Renamed here"));

    server.Delete(work);
    server.Delete(old);
    const AllSyncResults results = device.TrySync();
    EXPECT_THAT(ErrorsOf(results), IsEmpty());
    QStringList told;
    for (const SyncResultError& message : results.AllMessages())
        told += message.ErrorMessage;
    EXPECT_THAT(told, ElementsAre("The calendar \"Work\" was deleted on the server before these changes were sent, "
                                  "and they are lost: Renamed here"));
    EXPECT_TRUE(March().isEmpty());
    EXPECT_EQ(device.Account().GetCalendars().size(), 1u);
    device.Sync();
}

TEST_F(Listing, FindsWhatAServerThatLostItsLogOfChangesNoLongerTells)
{
    Put("changed", "DTSTART:20240305T090000Z\nSUMMARY:Old");
    Put("gone", "DTSTART:20240306T090000Z\nSUMMARY:Gone");
    Connect();
    tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Body.contains("sync-collection"))
            Replace(response, "<response>.*?</response>", "");
    };
    Put("changed", "DTSTART:20240305T090000Z\nSUMMARY:New");
    server.Delete(PathOf("gone"));
    Put("added", "DTSTART:20240307T090000Z\nSUMMARY:Added");

    proxy.ClearRequests();
    device.Sync();
    EXPECT_EQ(FullListings(proxy.Requests()), 0) << "a synchronisation soon after the last costs nothing more";
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Old", "2024-03-06 10:00 Gone"));

    clock.Advance(TimeSpan::FromHours(23));
    device.Sync();
    EXPECT_EQ(FullListings(proxy.Requests()), 0);

    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(CountsOf(device.Sync()), "1,1,1");
    EXPECT_EQ(FullListings(proxy.Requests()), 1);
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 New", "2024-03-07 10:00 Added"));

    proxy.ClearRequests();
    device.Sync();
    EXPECT_EQ(FullListings(proxy.Requests()), 0);
}

TEST_F(Listing, DropsAtOnceWhatIsGoneWhenAForgottenTokenIsAnsweredWithEverything)
{
    for (const char* name : {"a", "b", "c", "d"})
        Put(name, "DTSTART:20240305T090000Z\nSUMMARY:" + QString(name));
    Connect();
    tamper = ForgettingTokens(server);
    server.Delete(PathOf("d"));
    EXPECT_EQ(CountsOf(device.Sync()), "0,3,1");
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 a", "2024-03-05 10:00 b", "2024-03-05 10:00 c"));
}

TEST_F(Listing, DropsAtOnceWhatIsGoneFromASmallCalendarWhoseTokenIsForgotten)
{
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Stays");
    Put("b", "DTSTART:20240306T090000Z\nSUMMARY:Goes");
    Connect();
    // Where the log of changes works, neither an idle synchronisation nor one after an edit here lists the events.
    proxy.ClearRequests();
    device.Save(Renamed(device.StartingAt("2024-03-05 10:00"), "Renamed"));
    device.Sync();
    device.Sync();
    EXPECT_EQ(FullListings(proxy.Requests()), 0);

    tamper = ForgettingTokens(server);
    server.Delete(PathOf("b"));
    EXPECT_EQ(CountsOf(device.Sync()), "0,1,1");
    EXPECT_EQ(FullListings(proxy.Requests()), 1);
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Renamed"));
}

TEST_F(Listing, KeepsWhatTheFullListingGivesWithAnError)
{
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Kept");
    Connect();
    tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Method == "PROPFIND" && request.Body.contains("getetag"))
            Replace(response, "(a.ics</href><propstat>.*?<status>)HTTP/1.1 200 OK", "\\1HTTP/1.1 500 Broken");
    };
    clock.Advance(TimeSpan::FromDays(1));
    proxy.ClearRequests();
    EXPECT_EQ(CountsOf(device.Sync()), "0,0,0");
    EXPECT_EQ(FullListings(proxy.Requests()), 1);
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Kept"));
}

TEST_F(Listing, ReadsAMemberWithoutATagOnlyWhenNothingIsStoredForIt)
{
    // Both ways of comparing every tag: by collection tag, where there are no sync tokens, and once a day.
    for (const bool byCollectionTag : {true, false}) {
        const auto answer = [&](bool withoutTags) {
            return [=](const HttpRequest& request, HttpResponse& response) {
                if (byCollectionTag)
                    Replace(response, "<sync-token>[^<]*", "<sync-token>");
                else if (withoutTags && request.Body.contains("sync-collection"))
                    Replace(response, "<response>.*?</response>", "");
                const bool lists = request.Body.contains("calendar-query") ||
                                   (request.Method == "PROPFIND" && request.Body.contains("getetag"));
                if (withoutTags && lists)
                    Replace(response, "<getetag>[^<]*</getetag>", "");
            };
        };
        tamper = answer(false);
        Put("kept", "DTSTART:20240305T090000Z\nSUMMARY:Kept");
        Connect();

        Put("new", "DTSTART:20240305T090000Z\nSUMMARY:New");
        tamper = answer(true);
        clock.Advance(TimeSpan::FromDays(1));
        proxy.ClearRequests();
        EXPECT_EQ(CountsOf(device.Sync()), "1,0,0") << byCollectionTag;
        EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Kept", "2024-03-05 10:00 New")) << byCollectionTag;
        const std::vector<HttpRequest> fetched = Requests("calendar-multiget");
        ASSERT_EQ(fetched.size(), 1u) << byCollectionTag;
        EXPECT_FALSE(fetched[0].Body.contains("kept.ics")) << byCollectionTag;

        device.GetModel().RemoveAccount(device.GetModel().Accounts().at(0));
        server.Delete(PathOf("kept"));
        server.Delete(PathOf("new"));
    }
}

TEST_F(Listing, KeepsTheBirthdaysWhileTheirAddressBookIsListedWithAnError)
{
    const auto putCard = [&](const QString& book, const QString& name, const QString& birthday) {
        server.Put(book + name + ".vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + name + "\r\nFN:" + name +
                                             "\r\nN:;;;;\r\nBDAY:" + birthday + "\r\nEND:VCARD\r\n");
    };
    const QString people = server.MakeAddressbook("People");
    putCard(people, "Anna", "1988-03-05");
    device.Home.SetDeploymentSetting("CalDav/ICloudUrl", proxy.Url());
    device.Home.SetDeploymentSetting("CalDav/ICloudContactsUrl", proxy.Url());
    Connect(AccountType::iCloud);
    putCard(server.MakeAddressbook("Zoo"), "Zed", "1990-03-06");
    ASSERT_THAT(March(), ElementsAre("2024-03-05 00:00 🎂 Anna (36)"));

    const QString member = QRegularExpression::escape("<response><href>" + people + "</href>");
    tamper = [&](const HttpRequest&, HttpResponse& response) {
        Replace(response, member + ".*?</response>",
                "<response><href>" + people + "</href><status>HTTP/1.1 500 Broken</status></response>");
    };
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(ErrorsOf(device.TrySync()),
                    testing::Contains("The server failed to read the collection: status 500"));
        EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 🎂 Anna (36)"));
    }
}

using Discovering = CalDavFixture<Radicale>;

TEST_F(Discovering, FindsTheServerFromItsRootWhereOptionsNamesNoCalDav)
{
    enum class Root { WithoutDavHeader, RefusingOptions, FailingOptions };
    const std::tuple<const char*, Root, bool, bool> cases[] = {
        // The root redirects its well-known address to itself, as the server does.
        {"by the well-known address", Root::WithoutDavHeader, true, true},
        {"by the well-known address, after an error", Root::RefusingOptions, true, true},
        {"by the principal of the address", Root::WithoutDavHeader, false, true},
        {"nowhere", Root::RefusingOptions, false, false},
        // Its own error says more than that no CalDAV is here.
        {"nowhere, after an error of the server's own", Root::FailingOptions, false, false},
    };
    for (const auto& [name, root, hasWellKnown, hasPrincipal] : cases) {
        tamper = [&](const HttpRequest& request, HttpResponse& response) {
            if (request.Method == "OPTIONS" && root == Root::WithoutDavHeader)
                response.Headers.Remove("DAV");
            else if (request.Method == "OPTIONS" && root == Root::FailingOptions)
                response = HttpResponse::Text("Down for maintenance", 503);
            else if (request.Method == "OPTIONS")
                response = HttpResponse::Text("Method not allowed", 405);
            if (request.Target == "/.well-known/caldav" && !hasWellKnown)
                response = HttpResponse::Text("Not found", 404);
            if (!hasPrincipal)
                Replace(response, "<current-user-principal>.*?</current-user-principal>", "");
        };
        proxy.ClearRequests();
        if (hasPrincipal) {
            Connect();
            EXPECT_EQ(device.Account().GetCalendars().size(), 1u) << name;
        } else {
            using Message = testing::Matcher<std::string>;
            const Message message = root == Root::FailingOptions
                                        ? Message(testing::HasSubstr("Down for maintenance"))
                                        : Message(testing::StrEq("This does not appear to be a valid CalDav server"));
            EXPECT_THAT([&] { CalDavAccountFactory(AccountType::CalDAV).Create({}, Credentials(), {}); },
                        testing::ThrowsMessage<Exception>(message))
                << name;
        }
        EXPECT_NE(std::ranges::count(proxy.Requests(), "/.well-known/caldav", &HttpRequest::Target), 0) << name;
        if (hasPrincipal)
            device.GetModel().RemoveAccount(device.GetModel().Accounts().at(0));
    }
}

TEST_F(Discovering, FollowsTheWellKnownAddressToAnotherServerWhereThatIsSafe)
{
    ApplicationSettings::Instance().ValidateCertificates.Set(false);
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Planned");
    const auto root = [&](const HttpRequest& request) {
        return request.Target == "/.well-known/caldav" ? HttpResponse::Redirect(proxy.Url("/"), 301)
                                                       : HttpResponse::Text("Not found", 404);
    };
    const LoopbackServer plain(root);
    const LoopbackServer secure(root, LoopbackServer::Security::SelfSignedTls);
    const auto connectAt = [&](const LoopbackServer& start) {
        AccountSecurityInfo info = Credentials();
        info.ServerUrl = start.Url("/");
        device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), info);
    };

    connectAt(plain);
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Planned"));
    // Each synchronisation finds the calendars there again, and talks to that server.
    Put("b", "DTSTART:20240306T090000Z\nSUMMARY:Added");
    proxy.ClearRequests();
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Planned", "2024-03-06 10:00 Added"));
    EXPECT_EQ(Requests("sync-collection").size(), 1u);
    for (const HttpRequest& request : plain.Requests())
        EXPECT_TRUE(request.Method == "OPTIONS" || request.Target == "/.well-known/caldav")
            << request.Target.toStdString();
    device.GetModel().RemoveAccount(device.GetModel().Accounts().at(0));

    // From https, the credentials would go on in the clear.
    proxy.ClearRequests();
    EXPECT_THAT([&] { connectAt(secure); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("not secure")));
    EXPECT_THAT(proxy.Requests(), IsEmpty());
}

TEST_F(Discovering, AsksNothingMoreOfAServerThatAnnouncesCalDav)
{
    Connect();
    EXPECT_EQ(std::ranges::count(proxy.Requests(), "/.well-known/caldav", &HttpRequest::Target), 0);
}

} // namespace
} // namespace Brevant
