#include "CalDavFixture.h"

#include <QRegularExpression>

namespace Brevant {
namespace {

using testing::ElementsAre;
using Receiving = CalDavFixture<Radicale>;

void Replace(HttpResponse& response, const QString& pattern, const QString& replacement)
{
    response.Body = QString::fromUtf8(response.Body).replace(QRegularExpression(pattern), replacement).toUtf8();
}

TEST_F(Receiving, FetchesAHundredAtATimeAndOnlyOnce)
{
    for (int i = 0; i < 250; ++i)
        server.WriteFile(PathOf(QString::number(i)), EventResource(QString::number(i), "DTSTART:20240305T090000Z"));
    Connect();
    device.Sync();

    std::vector<qsizetype> sizes;
    for (const HttpRequest& request : Requests("calendar-multiget"))
        sizes.push_back(request.Body.count("</href>"));
    EXPECT_THAT(sizes, ElementsAre(100, 100, 50));
    EXPECT_EQ(March().size(), 250);
}

TEST_F(Receiving, StartsOverAtOnceWhenTheTokenIsRefused)
{
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Stays");
    Put("b", "DTSTART:20240306T090000Z\nSUMMARY:Goes");
    Put("c", "DTSTART:20240307T090000Z\nSUMMARY:Old");
    tamper = [](const HttpRequest&, HttpResponse& response) { Replace(response, "/ns/sync/", "/expired/"); };
    Connect();
    tamper = nullptr;
    server.Delete(PathOf("b"));
    Put("c", "DTSTART:20240307T090000Z\nSUMMARY:New");

    proxy.ClearRequests();
    EXPECT_EQ(CountsOf(device.Sync()), "0,1,1");
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Stays", "2024-03-07 10:00 New"));
    // The listing from the start is the comparison: only what differs is read, and no other listing is asked for.
    const std::vector<HttpRequest> fetched = Requests("calendar-multiget");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].Body.count("</href>"), 1);
    EXPECT_TRUE(fetched[0].Body.contains("c.ics"));
    EXPECT_EQ(Requests("sync-collection").size(), 2u);
    EXPECT_EQ(std::ranges::count_if(Requests("PROPFIND"),
                                    [](const HttpRequest& request) { return request.Body.contains("getetag"); }),
              0);

    proxy.ClearRequests();
    EXPECT_EQ(CountsOf(device.Sync()), "0,0,0");
    EXPECT_EQ(Requests("sync-collection").size(), 1u);
}

TEST_F(Receiving, StartsOverAtOnceWhenTheAddressBookRefusesItsToken)
{
    const QString book = server.MakeAddressbook("People");
    for (const char* name : {"Anna", "Ben"}) {
        server.Put(book + name + ".vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + QString(name) + "\r\nFN:" + name +
                                             "\r\nN:;;;;\r\nBDAY:1988-03-05\r\nEND:VCARD\r\n");
    }
    device.Home.SetDeploymentSetting("CalDav/ICloudUrl", proxy.Url());
    device.Home.SetDeploymentSetting("CalDav/ICloudContactsUrl", proxy.Url());
    tamper = [](const HttpRequest&, HttpResponse& response) { Replace(response, "/ns/sync/", "/expired/"); };
    Connect(AccountType::iCloud);
    tamper = nullptr;
    server.Delete(book + "Ben.vcf");

    EXPECT_EQ(CountsOf(device.Sync()), "0,1,1");
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 🎂 Anna (36)"));
}

TEST_F(Receiving, ComparesTagsWhereThereAreNoTokens)
{
    tamper = [](const HttpRequest&, HttpResponse& response) { Replace(response, "<sync-token>[^<]*", "<sync-token>"); };
    Put("same", "DTSTART:20240304T090000Z\nSUMMARY:Same");
    Put("changed", "DTSTART:20240305T090000Z\nSUMMARY:Old");
    Put("gone%25", "DTSTART:20240306T090000Z\nSUMMARY:Gone");
    Connect();
    const UniqueModelID id = device.StartingAt("2024-03-05 10:00").UniqueModelID;

    proxy.ClearRequests();
    device.Sync();
    EXPECT_TRUE(Requests("REPORT").empty());

    Put("changed", "DTSTART:20240305T090000Z\nSUMMARY:New");
    server.Delete(PathOf("gone%25"));
    EXPECT_EQ(CountsOf(device.Sync()), "0,1,1");
    EXPECT_THAT(March(), ElementsAre("2024-03-04 10:00 Same", "2024-03-05 10:00 New"));
    EXPECT_EQ(device.StartingAt("2024-03-05 10:00").UniqueModelID, id);
}

TEST_F(Receiving, FollowsChangedAndCancelledOccurrences)
{
    const QString series = "DTSTART;TZID=Europe/Berlin:20240305T090000\nRRULE:FREQ=DAILY;COUNT=3\nSUMMARY:S";
    const QString next = "\nEND:VEVENT\nBEGIN:VEVENT\nUID:s\n";
    Put("s", series + next + "RECURRENCE-ID:20240306T080000Z\nDTSTART:20240310T080000Z\nSUMMARY:Moved" + next +
                 "RECURRENCE-ID:20240307T080000Z\nDTSTART:20240307T080000Z\nSTATUS:CANCELLED");
    Put("r", "DTSTART:20240320T080000Z\nRDATE:20240322T080000Z\nSUMMARY:R");
    Connect();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 09:00 S", "2024-03-10 09:00 Moved", "2024-03-20 09:00 R",
                                     "2024-03-22 09:00 R"));

    Put("s", series);
    device.Sync();
    EXPECT_THAT(device.Agenda("2024-03-01", "2024-03-15"),
                ElementsAre("2024-03-05 09:00 S", "2024-03-06 09:00 S", "2024-03-07 09:00 S"));
}

TEST_F(Receiving, NamesTheOccurrencesOfAnAllDaySeriesByTheDatesWritten)
{
    // Midnight in New York or in UTC is not midnight here: the dates as written name the occurrences all the same.
    const QString next = "\nEND:VEVENT\nBEGIN:VEVENT\nUID:d\n";
    Put("d", "DTSTART;VALUE=DATE:20240305\nRRULE:FREQ=DAILY;COUNT=5\nSUMMARY:Day\n"
             "EXDATE;TZID=America/New_York:20240308T000000" +
                 next +
                 "RECURRENCE-ID;TZID=America/New_York:20240306T000000\nDTSTART;VALUE=DATE:20240312\nSUMMARY:Moved" +
                 next + "RECURRENCE-ID:20240307T000000Z\nDTSTART;VALUE=DATE:20240307\nSTATUS:CANCELLED");
    Connect();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 Day", "2024-03-09 00:00 Day", "2024-03-12 00:00 Moved"));

    device.Save(Renamed(device.StartingAt("2024-03-12"), "Moved again"));
    device.Sync();
    EXPECT_EQ(server.Get(PathOf("d")).count("RECURRENCE-ID"), 2) << "the change went to the occurrence's own block";
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 Day", "2024-03-09 00:00 Day", "2024-03-12 00:00 Moved again"));
}

TEST_F(Receiving, ShowsSeriesAndCopiesAsTheirAuthorsMeantThem)
{
    const QString period = "RDATE;VALUE=PERIOD:20240320T090000Z/PT2H";
    Put("x", "DTSTART:20240305T090000Z\nEXDATE:20240306T090000Z\nSUMMARY:Once");
    Put("y", "DTSTART:20240307T090000Z\nEXDATE:20240307T090000Z\nSUMMARY:Never");
    Put("p", "DTSTART:20240310T090000Z\nDURATION:PT1H\nRRULE:FREQ=DAILY;COUNT=3\nSUMMARY:P");
    Put("c", "SEQUENCE:1\nDTSTART:20240325T090000Z\nSUMMARY:C1");
    // What other servers have handed out, which this one does not take: a period, copies of one event, a misspelt
    // end, and a second calendar in one resource.
    const auto copies = [](const char* uid, const QStringList& blocks) {
        return QString("\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:%1\r\n").arg(uid) +
               blocks.join(QString("\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:%1\r\n").arg(uid)).replace("|", "\r\n");
    };
    tamper = [&](const HttpRequest& request, HttpResponse& response) {
        if (!request.Body.contains("calendar-multiget"))
            return;
        Replace(response, "END:VCALENDAR", "END:VCALENDARD");
        Replace(response, "SUMMARY:P",
                period + "\r\nSUMMARY:P" +
                    copies("p", {"RECURRENCE-ID:20240311T090000Z|SEQUENCE:1|DTSTART:20240311T120000Z|"
                                 "SUMMARY:Moved 1",
                                 "RECURRENCE-ID:20240311T090000Z|SEQUENCE:3|DTSTART:20240311T150000Z|"
                                 "SUMMARY:Moved 3",
                                 "RECURRENCE-ID:20240311T090000Z|DTSTART:20240311T130000Z|SUMMARY:Moved 0"}));
        Replace(response, "SUMMARY:C1",
                "SUMMARY:C1" + copies("c", {"SEQUENCE:2|DTSTART:20240326T090000Z|SUMMARY:C2",
                                            "SEQUENCE:2|DTSTART:20240327T090000Z|SUMMARY:C2 later",
                                            "DTSTART:20240328T090000Z|SUMMARY:C0"}));
        Replace(response, "SUMMARY:Once",
                "SUMMARY:Once\r\nEND:VEVENT\r\nEND:VCALENDAR\r\nBEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                "RECURRENCE-ID:20240305T090000Z\r\nDTSTART:20240305T090000Z\r\nSUMMARY:Second");
    };
    Connect();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Once", "2024-03-10 10:00 P", "2024-03-11 16:00 Moved 3",
                                     "2024-03-12 10:00 P", "2024-03-20 10:00 P", "2024-03-27 10:00 C2 later"));
    EXPECT_EQ(device.StartingAt("2024-03-05 10:00").RecurrenceType, RecurrenceType::None);
    EXPECT_EQ(device.StartingAt("2024-03-20 10:00").EndDateTime, At("2024-03-20 11:00"));

    Put("x", "DTSTART:20240305T090000Z\nRRULE:FREQ=DAILY;COUNT=1\nSUMMARY:Once");
    device.Sync();
    EXPECT_EQ(device.StartingAt("2024-03-05 10:00").Subject, "Second") << "the second calendar changed the occurrence";

    device.Save(Renamed(device.StartingAt("2024-03-12 10:00"), "Renamed"));
    device.TrySync();
    EXPECT_THAT(LastPut(), testing::Contains(period)) << "a period goes back as it came";
}

TEST_F(Receiving, TellsWhichRulesItDoesNotFollowAndSendsThemBackAsTheyCame)
{
    const QStringList rules = {"RRULE:FREQ=DAILY;COUNT=2", "RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=2",
                               "EXRULE:FREQ=MONTHLY;BYDAY=1SA"};
    Connect();
    server.WriteFile(PathOf("r"), EventResource("r", "DTSTART:20240301T090000Z\nSUMMARY:R\n" + rules.join(u'\n')));
    QStringList told;
    for (const SyncResultError& message : device.Sync().AllMessages())
        told += message.ErrorMessage;
    EXPECT_THAT(told, ElementsAre("\"R\" repeats by 2 rules, of which only the last is followed here.",
                                  "\"R\" leaves out occurrences by a rule (EXRULE) that is not followed here, so they "
                                  "are shown."));
    EXPECT_THAT(March(), ElementsAre("2024-03-02 10:00 R", "2024-03-09 10:00 R"));
    EXPECT_TRUE(device.Sync().AllMessages().empty()) << "told once";

    device.Save(Renamed(device.StartingAt("2024-03-09 10:00"), "Renamed"));
    device.TrySync();
    EXPECT_THAT(LastPut(), testing::IsSupersetOf(rules));
}

TEST_F(Receiving, KeepsTheOccurrencesThatAnAllDaySeriesNamesByTimesWhenItGetsATime)
{
    const QString next = "\nEND:VEVENT\nBEGIN:VEVENT\nUID:d\n";
    Put("d", "DTSTART;VALUE=DATE:20240305\nRRULE:FREQ=DAILY;COUNT=5\nSUMMARY:Day\n"
             "EXDATE;TZID=America/New_York:20240308T000000" +
                 next +
                 "RECURRENCE-ID;TZID=America/New_York:20240306T000000\nDTSTART;VALUE=DATE:20240312\nSUMMARY:Moved");
    Connect();
    IAppointment series = device.SeriesAt("2024-03-05");
    series.IsAllDay = false;
    series.StartDateTime = At("2024-03-05 09:00");
    series.EndDateTime = At("2024-03-05 10:00");
    device.Save(series);
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 09:00 Day", "2024-03-07 09:00 Day", "2024-03-09 09:00 Day",
                                     "2024-03-12 00:00 Moved"));
}

TEST_F(Receiving, FollowsTheRulesOfAZoneThatOnlyTheCalendarDefines)
{
    const ScopedClock newYork("America/New_York", "2024-03-01 06:00");
    const QString zone = "BEGIN:VTIMEZONE\nTZID:Customized Time Zone\n"
                         "BEGIN:STANDARD\nDTSTART:16010101T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\n"
                         "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\n"
                         "BEGIN:DAYLIGHT\nDTSTART:16010101T020000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\n"
                         "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\nBEGIN:VEVENT";
    const auto put = [&](const QString& uid, const QString& lines) {
        server.Put(PathOf(uid), EventResource(uid, lines).replace("BEGIN:VEVENT", zone));
    };
    put("w", "DTSTART;TZID=Customized Time Zone:20240302T020000\nDTEND;TZID=Customized Time Zone:20240302T030000\n"
             "RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=6\nSUMMARY:Weekly");
    put("o", "DTSTART;TZID=Customized Time Zone:20240320T100000\nDTEND;TZID=Customized Time Zone:20240320T110000\n"
             "SUMMARY:Once");
    Connect();
    // Saturdays at two in the morning there are Fridays here, and the two switch to summer time on other days.
    EXPECT_THAT(device.Agenda("2024-03-01", "2024-04-07"),
                ElementsAre("2024-03-01 20:00 Weekly", "2024-03-08 20:00 Weekly", "2024-03-15 21:00 Weekly",
                            "2024-03-20 05:00 Once", "2024-03-22 21:00 Weekly", "2024-03-29 21:00 Weekly",
                            "2024-04-05 20:00 Weekly"));

    device.Save(Moved(device.StartingAt("2024-03-20 05:00"), "2024-03-20 06:00"));
    device.Sync();
    const QString stored = server.Get(PathOf("o"));
    EXPECT_TRUE(stored.contains("DTSTART;TZID=Customized Time Zone:20240320T110000")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("BEGIN:VTIMEZONE\r\nTZID:Customized Time Zone")) << stored.toStdString();
}

TEST_F(Receiving, KeepsTheStoredCopyOfWhatItCannotReadAndGoesOn)
{
    Put("rule", "DTSTART:20240305T090000Z\nSUMMARY:Rule");
    Put("text", "DTSTART:20240306T090000Z\nSUMMARY:Text");
    Connect();

    Put("rule", "DTSTART:20240305T090000Z\nRRULE:FREQ=HOURLY;COUNT=2\nSUMMARY:Hourly");
    Put("text", "DTSTART:20240306T100000Z\nSUMMARY:Broken");
    Put("good", "DTSTART:20240307T090000Z\nSUMMARY:Good");
    tamper = [](const HttpRequest&, HttpResponse& response) {
        Replace(response, "20240306T100000Z", "soon");
        Replace(response, "HOURLY", "FORTNIGHTLY");
    };
    device.GetModel().ResetHistory();
    EXPECT_THAT(ErrorsOf(device.TrySync()),
                testing::UnorderedElementsAre("Unknown recurrence FREQ", "Caldav error in decoding data"));
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Rule", "2024-03-06 10:00 Text", "2024-03-07 10:00 Good"));
    device.Sync();
}

TEST_F(Receiving, ChangesNothingWhicheverAnswerIsCutOffOrGarbage)
{
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Old");
    Connect();
    server.Delete(PathOf("a"));
    Put("b", "DTSTART:20240306T090000Z\nSUMMARY:New");

    for (const QByteArray asked :
         {"current-user-principal", "calendar-home-set", "getctag", "sync-collection", "calendar-multiget"}) {
        for (const bool isCutOff : {true, false}) {
            tamper = [=](const HttpRequest& request, HttpResponse& response) {
                if (request.Body.contains(asked))
                    response.Body =
                        isCutOff ? response.Body.chopped(20) : "<html><body>Sign in to the network</body></html>";
            };
            EXPECT_TRUE(device.TrySync().HasErrors()) << asked.toStdString();
            EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Old")) << asked.toStdString();
        }
    }
    tamper = nullptr;
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 New"));
}

TEST_F(Receiving, NoticesThatWriteAccessWasWithdrawn)
{
    Put("a", "DTSTART:20240305T090000Z");
    Connect();
    EXPECT_TRUE(IsSet(device.StartingAt("2024-03-05 10:00").Enabled, AppointmentSupportedType::Edit));

    tamper = [](const HttpRequest&, HttpResponse& response) { Replace(response, "<(all|write[^ ]*) />", "<read />"); };
    device.Sync();
    EXPECT_EQ(device.StartingAt("2024-03-05 10:00").Enabled, AppointmentSupportedType::None);
    EXPECT_FALSE(device.Account().GetCalendars().at(0).IsAddAllowed);
}

TEST_F(Receiving, ReadsWhatTheRightsOfASharedCalendarAllowPieceByPiece)
{
    Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Old");
    Connect();
    const std::tuple<const char*, QStringList, bool, bool> cases[] = {
        {"shared for editing, as SOGo says it", {"read", "write-content", "bind", "unbind"}, true, true},
        {"changes only", {"read", "write-content"}, true, false},
        {"additions only", {"read", "bind"}, false, true},
        {"the sum of all", {"read", "write"}, true, true},
        {"everything", {"all"}, true, true},
        {"its name only", {"read", "write-properties", "unbind"}, false, false},
    };
    for (const auto& [name, privileges, mayChange, mayAdd] : cases) {
        tamper = [&](const HttpRequest&, HttpResponse& response) {
            Replace(response, "<current-user-privilege-set>.*</current-user-privilege-set>",
                    "<current-user-privilege-set><privilege><" + privileges.join(" /></privilege><privilege><") +
                        " /></privilege></current-user-privilege-set>");
        };
        device.Sync();
        EXPECT_EQ(IsSet(device.StartingAt("2024-03-05 10:00").Enabled, AppointmentSupportedType::Edit), mayChange)
            << name;
        EXPECT_EQ(device.Account().GetCalendars().at(0).IsAddAllowed, mayAdd) << name;
    }

    tamper = [](const HttpRequest&, HttpResponse& response) {
        Replace(response, "<privilege><(all|write) /></privilege>", "<privilege><bind /></privilege>");
    };
    device.Sync();
    device.Save(Renamed(device.StartingAt("2024-03-05 10:00"), "New"));
    device.Add(Lunch());
    device.Sync();
    QStringList subjects;
    for (const QString& path : server.List(server.CalendarPath()))
        subjects += LinesOf(server.Get(path)).filter("SUMMARY:");
    subjects.sort();
    EXPECT_THAT(subjects, ElementsAre("SUMMARY:Lunch", "SUMMARY:New"));
}

TEST_F(Receiving, ShowsTheBirthdaysOfTheAddressBook)
{
    const QString book = server.MakeAddressbook("People");
    const auto putCard = [&](const QString& name, const QString& birthday) {
        server.Put(book + name + ".vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + name + "\r\nFN:" + name +
                                             "\r\nN:;;;;\r\nBDAY:" + birthday + "\r\nEND:VCARD\r\n");
    };
    putCard("Anna", "1988-03-05");
    putCard("Ben", "1604-03-06");
    device.Home.SetDeploymentSetting("CalDav/ICloudUrl", proxy.Url());
    device.Home.SetDeploymentSetting("CalDav/ICloudContactsUrl", proxy.Url());
    Connect(AccountType::iCloud);
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 🎂 Anna (36)", "2024-03-06 00:00 🎂 Ben"));

    server.Delete(book + "Ben.vcf");
    putCard("Cleo", "2000-03-07");
    tamper = [](const HttpRequest&, HttpResponse& response) { Replace(response, "FN:Anna", "FN:Anna\\"); };
    device.GetModel().ResetHistory();
    EXPECT_THAT(ErrorsOf(device.TrySync()), ElementsAre("CardDav error in decoding data"));
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 🎂 Anna (36)", "2024-03-07 00:00 🎂 Cleo (24)"));
}

} // namespace
} // namespace Brevant
