/*
 * Connects test accounts of several CalDAV kinds to a Radicale or Xandikos server and checks what
 * they find, send and store. Most tests prepare the server directly, let the device connect and
 * synchronise through a proxy, and then compare what the device shows, what the proxy has recorded
 * and what the server holds. The intercept and tamper hooks stand in between: the first may answer
 * a request itself, the second changes an answer, so both are set before the device connects. The
 * last tests need no server and question the kind table and a cached series directly.
 */
#include "CalDavFixture.h"
#include "accounts/AccountExceptions.h"
#include "formats/icalendar/Serializer.h"
#include "providers/caldav/CachedCalDavAppointment.h"
#include "providers/caldav/CalDavKind.h"
#include "providers/caldav/CalDavRecords.h"
#include "providers/caldav/CaldavAccountOptions.h"

#include <QProcess>
#include <QUrlQuery>

namespace Brevant {
namespace {

using testing::ElementsAre;
using Connecting = CalDavFixture<Radicale>;

TEST_F(Connecting, ListsTheCalendarsThatHoldEvents)
{
    // A calendar for tasks alone and an address book lie beside "Home", so the count of 1 below
    // holds only if both are left out.
    server.MakeCalendar("Chores", "VTODO");
    server.MakeAddressbook("People");
    Connect();
    const std::vector<ICalendar> calendars = device.Account().GetCalendars();
    ASSERT_EQ(calendars.size(), 1u);
    EXPECT_EQ(calendars[0].Name, "Home");
    EXPECT_EQ(calendars[0].CategoryID, 8);
    EXPECT_EQ(device.Account().AccountDescription(), "CalDAV");
    EXPECT_EQ(device.Account().ProviderAccountID(), "/bob%40example.org/|" + proxy.Url("/"));
}

TEST_F(Connecting, RefusesAWrongPassword)
{
    AccountSecurityInfo info = Credentials();
    info.Password = "wrong";
    // The factory is called without the device, so that the exception itself arrives here. StrEq
    // compares the whole message, not a part of it.
    EXPECT_THAT([&] { CalDavAccountFactory(AccountType::CalDAV).Create({}, info, {}); },
                testing::ThrowsMessage<AccountAuthorizationException>(testing::StrEq("Not authorized")));
}

TEST_F(Connecting, TakesOneCalendarByItsAddressAndKeepsItsOptions)
{
    const QString work = server.MakeCalendar("Work");
    CaldavAccountOptions options;
    options.ServerUrlType = ServerUrlType::FullyQualified;
    // The address is given with a plain "@", while the server lists the same collection with
    // "%40"; the two must be taken as equal for the calendar to be found.
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials("/bob@example.org/Work"),
                   options);
    // The restart comes before the first event is added, so the choice of a single calendar has to
    // survive it. Were it lost, "Home" could be listed as well and the count of calendars would no
    // longer be 1.
    device.Restart();
    device.Add(Lunch());
    device.Sync();

    EXPECT_EQ(device.Account().GetCalendars().size(), 1u);
    // Looks into "Work" on the server itself, since the device would also show an event that had
    // been stored elsewhere.
    EXPECT_EQ(server.List(work).size(), 1);
    EXPECT_EQ(March().size(), 1) << "the server spells the address with %40";
}

TEST_F(Connecting, FollowsTemporaryAndPermanentRedirectsWithTheWholeRequest)
{
    // Every path has moved under "/moved": reports and writes are sent there with 307, the rest with 308.
    intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        // Requests already under the new address must pass, or each redirect would lead to another
        // one without end.
        if (!request.Target.startsWith("/moved/")) {
            // Both statuses oblige the client to repeat the method and body unchanged, where 301
            // and 302 let many clients turn a request into a GET.
            const bool isTemporary = request.Method == "REPORT" || request.Method == "PUT";
            return HttpResponse::Redirect(proxy.Url("/moved" + request.Target), isTemporary ? 307 : 308);
        }
        HttpRequest moved = request;
        // Cuts six characters and so keeps the slash after them: "/moved/x/a.ics" reaches the
        // server as "/x/a.ics".
        moved.Target = request.Target.mid(QString("/moved").size());
        return server.Forward(moved);
    };
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:There");
    Connect();
    device.Add(Lunch());
    device.Sync();

    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 There", "2024-03-05 12:00 Lunch"));
    EXPECT_EQ(server.List(server.CalendarPath()).size(), 2);
    for (const char* method : {"REPORT", "PUT"}) {
        const std::vector<HttpRequest> sent = Requests(method);
        ASSERT_GE(sent.size(), 2u) << method;
        // A 307 holds for one request only, so each REPORT or PUT goes to the old address first,
        // and the last two of a method are the redirected one and its repetition. The check of the
        // size above keeps the index from going below zero.
        const HttpRequest &redirected = sent.at(sent.size() - 2), &followed = sent.back();
        EXPECT_EQ("/moved" + redirected.Target, followed.Target) << method;
        EXPECT_EQ(redirected.Body, followed.Body) << method;
        // The repeated request needs the credentials as much as the first; a client that drops
        // them on a redirect would fail here.
        EXPECT_TRUE(followed.Header("Authorization").startsWith("Basic ")) << method;
    }
}

/// Radicale, which refuses a VTIMEZONE without rules.
using SendingZones = CalDavFixture<Radicale>;

/// The start in UTC and the subject of each event of a calendar text, as another program reads them: vobject, with
/// which Radicale reads, follows the VTIMEZONE of a zone whose name it does not know.
QStringList ReadElsewhere(const QString& text)
{
    QProcess python;
    python.start("/usr/bin/python3", {"-c", "import datetime, sys, vobject\n"
                                            "for event in vobject.readOne(sys.stdin.read()).vevent_list:\n"
                                            "    start = event.dtstart.value.astimezone(datetime.timezone.utc)\n"
                                            "    print(start.strftime('%Y-%m-%d %H:%M'), event.summary.value)"});
    python.write(text.toUtf8());
    // The script reads its input to the end before it parses anything, so without closing the
    // channel it would wait until the time limit.
    python.closeWriteChannel();
    python.waitForFinished(60'000);
    // An exception in the script, such as for a text that vobject cannot parse, ends it with
    // another code, and its error output then explains the failure.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST_F(SendingZones, EveryKindNamesItsZonesUnlessTheUserSaysNot)
{
    CaldavAccountOptions noZones;
    noZones.WriteTimeZones = false;
    // The option is heeded for the plain CalDAV kind alone: Nextcloud gets the same options as the
    // last case, yet still writes zones.
    const std::tuple<AccountType, CaldavAccountOptions, bool> cases[] = {{AccountType::Synology, {}, true},
                                                                         {AccountType::Nextcloud, noZones, true},
                                                                         {AccountType::CalDAV, {}, true},
                                                                         {AccountType::CalDAV, noZones, false}};
    for (const auto& [kind, options, writesZones] : cases) {
        device.Connect(std::make_shared<CalDavAccountFactory>(kind), Credentials(), options);
        device.Add(Lunch());
        EXPECT_EQ(device.TrySync().AllSyncResultCode, AllSyncResultCode::Succes) << EnumName(kind).toStdString();
        // Joined with blanks, the lines can be searched as one run: the zone's name must come
        // right after the opening line and a rule block right after the name, so an empty
        // definition would not match.
        EXPECT_EQ(LastPut().join(u' ').contains("BEGIN:VTIMEZONE TZID:Europe/Berlin BEGIN:STANDARD"), writesZones)
            << EnumName(kind).toStdString();
        // Each pass needs an account of its own, and index 0 here names it only while no earlier
        // one is left.
        device.GetModel().RemoveAccount(device.GetModel().Accounts().at(0));
    }
    // Each of the four passes adds one event to the same calendar, and removing an account leaves
    // its event on the server.
    EXPECT_EQ(server.List(server.CalendarPath()).size(), 4) << "the server has stored every event";
}

TEST_F(SendingZones, SendsBackTheDefinitionsThatCameWithAnEvent)
{
    // Another program's name for a zone that the system knows too, and its own definition of it.
    const QString windowsZone = "BEGIN:VTIMEZONE\nTZID:W. Europe Standard Time\nBEGIN:STANDARD\n"
                                "DTSTART:16010101T030000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
                                "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\nBEGIN:DAYLIGHT\n"
                                "DTSTART:16010101T020000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
                                "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
    QString resource = EventResource("a", "DTSTART;TZID=W. Europe Standard Time:20240305T090000\n"
                                          "DTEND;TZID=W. Europe Standard Time:20240305T100000\nSUMMARY:Old");
    server.Put(PathOf("a"),
               resource.replace("BEGIN:VEVENT", QString(windowsZone).replace("\n", "\r\n") + "BEGIN:VEVENT"));
    CaldavAccountOptions noZones;
    // With the option off, a definition in the event sent can be expected only from what was
    // received, not from one written anew.
    noZones.WriteTimeZones = false;
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials(), noZones);
    device.Sync();

    // Restarting before the change makes the definition come from what is stored on the device,
    // not from what the first synchronisation left in memory.
    device.Restart();
    device.Save(Renamed(device.StartingAt("2024-03-05 09:00"), "New"));
    device.Sync();
    // The block must return line for line and in its order. Its last line break is cut off because
    // joining puts breaks only between lines.
    EXPECT_TRUE(LastPut().join(u'\n').contains(QString(windowsZone).chopped(1))) << LastPut().join(u'\n').toStdString();
    // March is standard time in this zone, one hour ahead of UTC, so 09:00 is read as 08:00.
    EXPECT_THAT(ReadElsewhere(server.Get(PathOf("a"))), testing::ElementsAre("2024-03-05 08:00 New"));
}

TEST_F(SendingZones, WritesZonesThatAnotherProgramReadsAlike)
{
    CaldavAccountOptions writeZones;
    writeZones.WriteTimeZones = true;
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials(), writeZones);
    device.Add(Lunch());
    // The second event lies in summer, so that both rule blocks of the zone are put to use: 12:00
    // is 11:00 UTC in March but 10:00 UTC in July.
    IAppointmentFields picnic = Lunch();
    picnic.Subject = "Picnic";
    picnic.StartDateTime = At("2024-07-05 12:00");
    picnic.EndDateTime = At("2024-07-05 15:00");
    device.Add(picnic);
    device.Sync();

    QStringList read;
    for (const QString& path : server.List(server.CalendarPath()))
        read += ReadElsewhere(server.Get(path).replace("Europe/Berlin", "Zone Of Its Own"));
    // The events are read in the order in which the server lists their paths, which need not be
    // that of their dates.
    read.sort();
    EXPECT_THAT(read, testing::ElementsAre("2024-03-05 11:00 Lunch", "2024-07-05 10:00 Picnic"));
}

using Kinds = CalDavFixture<Xandikos>;

TEST_F(Kinds, GoogleSignsInWithOAuth)
{
    // Plays the token service: whatever it is asked, it hands out the access token "token", which
    // must turn up in the Authorization header at the end.
    LoopbackServer signIn([](const HttpRequest&) { return HttpResponse::Json(R"({"access_token":"token"})"); });
    tamper = [](const HttpRequest& request, HttpResponse& response) {
        // Leads the two addresses where the client starts looking to the root of the test server,
        // which does not have them.
        if (request.Target == "/caldav/v2/" || request.Target == "/.well-known/carddav")
            response = HttpResponse::Redirect("/", 308);
    };
    device.Home.SetDeploymentSetting("CalDav/GoogleSignInUrl", signIn.Url());
    device.Home.SetDeploymentSetting("CalDav/GoogleClientId", "client");
    device.Home.SetDeploymentSetting("CalDav/GoogleUrl", proxy.Url());
    device.Home.SetDeploymentSetting("CalDav/GoogleContactsUrl", proxy.Url());
    ApplicationSettings::Instance().UseNewCaldavAccountId.Set(true);

    const auto factory = std::make_shared<CalDavAccountFactory>(AccountType::GoogleCalDav);
    const auto flow = factory->OAuth2Signin();
    const QUrlQuery asked(QUrl(flow->GetSignInUrl()));
    // The code holds an escaped "&", so it arrives as "a&b" only if it is decoded once after the
    // query is split. The state comes last and empty, for each call below to append its own.
    const QString redirect = asked.queryItemValue("redirect_uri", QUrl::FullyDecoded) + "?code=a%26b&scope=x&state=";
    EXPECT_EQ(asked.queryItemValue("access_type"), "offline");
    // A state other than the one in the sign-in address must be refused, and the same flow must
    // still accept the right one afterwards.
    EXPECT_ANY_THROW(flow->GetOAuthToken({}, redirect + "forged", {}));

    AccountSecurityInfo info;
    info.OAuth2AccessToken = flow->GetOAuthToken({}, redirect + asked.queryItemValue("state"), {});
    EXPECT_EQ(signIn.Requests().at(0).Form("code"), "a&b");
    device.Connect(factory, info);
    device.Sync();
    EXPECT_EQ(proxy.Requests().back().Header("Authorization"), "Bearer token");
    EXPECT_EQ(device.Account().ProviderAccountID(), "/user/|");
}

TEST(CalDavKind, OffersWhatItsServiceCanStore)
{
    // Whole bit masks are compared, so a feature gained or lost by a kind fails the test.
    // Nextcloud lacks bit 0x1000 of the plain kind, and Yahoo lacks 0x10000 besides.
    const std::pair<AccountType, int> cases[] = {
        {AccountType::CalDAV, 0x1B7FF}, {AccountType::Nextcloud, 0x1A7FF}, {AccountType::Yahoo, 0xA7FF}};
    for (const auto& [kind, supported] : cases)
        EXPECT_EQ(int(CalDavKind::Find(kind)->Supported()), supported);
}

TEST(CalDavKind, AGmxUserNameOnlyPicksAmongTheConfiguredHosts)
{
    const TemporaryHome home;
    const auto urlFor = [](const QString& userName) {
        AccountSecurityInfo info;
        info.UserName = userName;
        return CalDavKind::Find(AccountType::GMX)->GetCalDavServerUrl(info).toString(QUrl::FullyEncoded);
    };
    // The domain is matched without regard to case, but the user name goes into the path as typed.
    EXPECT_EQ(urlFor("bob@gmx.DE"), "https://caldav.gmx.net/bob@gmx.DE");
    // Escaped, the "/" and "?" stay within one path segment and cannot start a new segment or a
    // query.
    EXPECT_EQ(urlFor("a/b?c@gmx.com"), "https://caldav.gmx.com/a%2Fb%3Fc@gmx.com");
    // No host is guessed for an empty name, one without a domain, an unknown domain, or a known
    // domain followed by a further "@".
    for (const QString userName : {"", "bob", "bob@gmx.cm", "bob@gmx.net@evil/"})
        EXPECT_THROW(urlFor(userName), AccountConnectionException) << userName.toStdString();
}

TEST(CachedCalDavAppointment, ReportsASeriesWithoutAnythingPersonal)
{
    const TemporaryHome home;
    // One marker word fills each personal field, the UID below included, so a single search of the
    // report covers them all.
    const QString personal =
        "SUMMARY:secret\nORGANIZER:mailto:secret@x\nATTENDEE;CN=secret:mailto:secret@x\nX-A:secret\n";
    ICal::Event event =
        ICal::Serializer::Deserialize(EventResource("secret", personal + "DTSTART:20240305T090000Z\nRRULE:FREQ=DAILY"))
            .at(0)
            .Events.at(0);
    // These two are no part of the calendar text, so they are filled by hand.
    event.HRef = event.AccountEmail = "secret";
    CachedCalDavAppointment series;
    series.SetProviderItem(event);
    // The same event serves twice: first as the series, and now, given a recurrence ID, as a
    // changed occurrence that carries the marker too.
    event.RecurrenceID = event.Start;
    series.ModifiedOrDeletedOccurences = {event};
    series.UpdateOccurence(At("2024-03-06 09:00"), series.MapToAppointmentFieldValues(event));

    // The rule must be present, since an empty report would also be free of the marker.
    EXPECT_THAT(series.GetRecurrenceDebugData().toStdString(),
                testing::AllOf(testing::HasSubstr("FREQ=DAILY"), testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace Brevant
