#include "CalDavFixture.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// What the synchronisation tells the user besides its errors, which must be none.
QStringList MessagesOf(const AllSyncResults& results)
{
    EXPECT_EQ(results.AllSyncResultCode, AllSyncResultCode::Succes) << ErrorsOf(results).join(u'\n').toStdString();
    QStringList messages;
    for (const SyncResultError& message : results.AllMessages())
        messages += message.ErrorMessage;
    return messages;
}

/// A report as a server gives it that lists no entity tags.
void RemoveTags(HttpResponse& report)
{
    static const QRegularExpression tag("<([\\w-]+:)?getetag\\s*/>|<([\\w-]+:)?getetag>[^<]*</([\\w-]+:)?getetag>");
    report.Body = QString::fromUtf8(report.Body).remove(tag).toUtf8();
}

/// Edits made here while another device changed the same events on the server.
template <class Server>
struct Conflicts : CalDavFixture<Server>
{
    /// The server's entity tag of the event.
    QString TagOf(const QString& name) const
    {
        const QString user = QByteArray(DavServer::kUser) + ':' + DavServer::kPassword;
        const HttpResponse answer =
            this->server.Forward({"GET", this->PathOf(name), {{"Authorization", "Basic " + user.toUtf8().toBase64()}}});
        return answer.Headers.Get("ETag").value_or(QString());
    }

    QString CalendarName() { return this->device.Account().GetCalendars().at(0).Name; }

    /// Adds lunch, whose PUT the server takes while the answer is lost on the way; gives where the server keeps it.
    QString AddWithLostAnswer()
    {
        this->device.Add(this->Lunch());
        this->tamper = [](const HttpRequest& request, HttpResponse& response) {
            if (request.Method == "PUT")
                response = HttpResponse::Text("The gateway gave up", 504);
        };
        EXPECT_TRUE(this->device.TrySync().HasErrors());
        this->tamper = nullptr;
        return this->server.List(this->server.CalendarPath()).at(0);
    }
};
using Servers = testing::Types<Radicale, Xandikos>;
TYPED_TEST_SUITE(Conflicts, Servers);

/// Edits that the server refuses once the user may only read the calendar.
struct Refusals : Conflicts<Radicale>
{
    /// Another device's change while the user may only read.
    void PutAsOwner(const QString& name, const QString& lines)
    {
        server.SetReadOnly(server.CalendarPath(), false);
        Put(name, lines);
        server.SetReadOnly(server.CalendarPath(), true);
    }

    /// The sync that follows an edit: of that calendar alone, without its list.
    AllSyncResults SyncCalendar()
    {
        SyncParam request(SyncReason::UserAction);
        request.CalendarToSync = device.Account().GetCalendars().at(0);
        return device.GetModel().Sync({}, request).value();
    }
};

const QString kMeeting = "DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\nSUMMARY:Meeting";

TYPED_TEST(Conflicts, AnEditIsMadeAgainOnTheServersNewerCopy)
{
    this->Put("a", kMeeting);
    this->Connect();
    const QString receivedTag = this->TagOf("a");
    IAppointment meeting = this->Renamed(this->device.StartingAt("2024-03-05 10:00"), "Renamed here");
    meeting.Invitees = {{"Ann", "ann@x"}};
    this->device.Save(meeting);
    this->Put("a", "DTSTART:20240305T140000Z\nDTEND:20240305T150000Z\nSUMMARY:Meeting\nLOCATION:Hall 2\n"
                   "ORGANIZER:mailto:bob@example.org\nATTENDEE:mailto:cleo@x");
    const QString newerTag = this->TagOf("a");

    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    const std::vector<HttpRequest> puts = this->Requests("PUT");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[0].Header("If-Match"), receivedTag);
    EXPECT_EQ(puts[1].Header("If-Match"), newerTag);
    const QStringList merged = this->LinesOf(this->server.Get(this->PathOf("a")));
    EXPECT_THAT(merged, IsSupersetOf({"SUMMARY:Renamed here", "DTSTART:20240305T140000Z", "LOCATION:Hall 2",
                                      "ATTENDEE:mailto:cleo@x"}));
    EXPECT_EQ(merged.filter("mailto:ann@x").size(), 1);
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 15:00 Renamed here"));
    EXPECT_EQ(this->device.StartingAt("2024-03-05 15:00").Location, "Hall 2");

    // Without a change elsewhere one request is enough, as before.
    this->device.Save(this->Moved(this->device.StartingAt("2024-03-05 15:00"), "2024-03-05 16:00"));
    this->device.Sync();
    EXPECT_EQ(this->Requests("PUT").size(), 3u);
    EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))),
                IsSupersetOf({"SUMMARY:Renamed here", "LOCATION:Hall 2"}));
}

TYPED_TEST(Conflicts, AnOccurrenceEditKeepsTheOverridesAddedElsewhere)
{
    const QString series = kMeeting + "\nRRULE:FREQ=WEEKLY;COUNT=4";
    this->Put("s", series);
    this->Connect();
    this->device.Save(this->Moved(this->device.StartingAt("2024-03-12 10:00"), "2024-03-13 10:00"));
    this->device.Save(this->Renamed(this->device.StartingAt("2024-03-26 10:00"), "Last one"));
    this->Put("s", series +
                       "\nEND:VEVENT\nBEGIN:VEVENT\nUID:s\nDTSTAMP:20240101T000000Z\nRECURRENCE-ID:20240319T090000Z\n"
                       "DTSTART:20240319T120000Z\nDTEND:20240319T130000Z\nSUMMARY:Moved elsewhere");

    this->device.Sync();
    EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("s"))),
                IsSupersetOf({"RECURRENCE-ID:20240312T090000Z", "RECURRENCE-ID:20240319T090000Z",
                              "RECURRENCE-ID:20240326T090000Z", "SUMMARY:Moved elsewhere", "SUMMARY:Last one"}));
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 10:00 Meeting", "2024-03-13 10:00 Meeting",
                                           "2024-03-19 13:00 Moved elsewhere", "2024-03-26 10:00 Last one"));
}

TYPED_TEST(Conflicts, WhatChangedOrWentElsewhereStaysSoAndTheUserIsToldOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(TestFixture&)> here;
        std::function<void(TestFixture&)> elsewhere;
        QStringList onServer;
        QStringList shown;
        const char* told;
    };
    const auto deleted = [](TestFixture& test) { test.server.Delete(test.PathOf("a")); };
    const auto changed = [](TestFixture& test) { test.Put("a", kMeeting + "\nRRULE:FREQ=DAILY;COUNT=2\nLOCATION:X"); };
    const auto excluded = [](TestFixture& test) {
        test.Put("a", kMeeting + "\nRRULE:FREQ=DAILY;COUNT=2\nEXDATE:20240306T090000Z");
    };
    const auto movedThere = [](TestFixture& test) {
        test.Put("a", kMeeting +
                          "\nRRULE:FREQ=DAILY;COUNT=2\nEND:VEVENT\nBEGIN:VEVENT\nUID:a\nDTSTAMP:20240101T000000Z\n"
                          "RECURRENCE-ID:20240306T090000Z\nDTSTART:20240306T150000Z\nSUMMARY:Later");
    };
    const Case cases[] = {
        {"an edit of a deleted series",
         [](TestFixture& test) { test.device.Save(test.Renamed(test.device.SeriesAt("2024-03-05 10:00"), "Mine")); },
         deleted,
         {},
         {},
         "\"Mine\" was deleted from %1 elsewhere"},
        {"a deletion of a changed series",
         [](TestFixture& test) {
             test.device.GetModel().DeleteAppointment(test.device.SeriesAt("2024-03-05 10:00").UniqueModelID);
         },
         changed,
         {"a.ics"},
         {"2024-03-05 10:00 Meeting", "2024-03-06 10:00 Meeting"},
         "\"Meeting\" was changed in %1 elsewhere"},
        {"an edit of a deleted occurrence",
         [](TestFixture& test) { test.device.Save(test.Renamed(test.device.StartingAt("2024-03-06 10:00"), "Mine")); },
         excluded,
         {"a.ics"},
         {"2024-03-05 10:00 Meeting"},
         "\"Mine\" was deleted from %1 elsewhere"},
        {"a deletion of a changed occurrence",
         [](TestFixture& test) {
             test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-06 10:00").UniqueModelID);
         },
         movedThere,
         {"a.ics"},
         {"2024-03-05 10:00 Meeting", "2024-03-06 16:00 Later"},
         "\"Meeting\" was changed in %1 elsewhere"},
    };
    this->Connect();
    for (const Case& c : cases) {
        this->Put("a", kMeeting + "\nRRULE:FREQ=DAILY;COUNT=2");
        this->device.Sync();
        c.here(*this);
        c.elsewhere(*this);

        const QStringList told = MessagesOf(this->device.TrySync());
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_THAT(told[0].toStdString(), testing::StartsWith(QString(c.told).arg(this->CalendarName()).toStdString()))
            << c.name;
        QStringList names = this->server.List(this->server.CalendarPath());
        names.replaceInStrings(this->server.CalendarPath(), "");
        EXPECT_EQ(names, c.onServer) << c.name;
        EXPECT_EQ(this->March(), c.shown) << c.name;

        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << c.name;
        EXPECT_EQ(this->March(), c.shown) << c.name;
    }
}

TYPED_TEST(Conflicts, AChangeThatFailedToGoOutIsMadeOnTheCopyItWasMadeOn)
{
    struct Case
    {
        const char* name;
        QString lines;
        std::function<void(TestFixture&)> here;
        std::function<void(TestFixture&)> elsewhere;
        /// Lines of the server's copy; none when it has none.
        QStringList onServer;
        QStringList shown;
        const char* told;
    };
    const auto rename = [](TestFixture& test) {
        test.device.Save(test.Renamed(test.device.StartingAt("2024-03-05 10:00"), "Renamed here"));
    };
    const auto deleted = [](TestFixture& test) { test.server.Delete(test.PathOf("a")); };
    const QString series = kMeeting + "\nRRULE:FREQ=DAILY;COUNT=2";
    const Case cases[] = {
        {"an edit of an event moved elsewhere",
         kMeeting,
         rename,
         [](TestFixture& test) {
             test.Put("a", "DTSTART:20240305T140000Z\nDTEND:20240305T150000Z\nSUMMARY:Meeting\nLOCATION:Hall 2");
         },
         {"SUMMARY:Renamed here", "DTSTART:20240305T140000Z", "LOCATION:Hall 2"},
         {"2024-03-05 15:00 Renamed here"},
         nullptr},
        {"an edit of an event deleted elsewhere", kMeeting, rename, deleted, {}, {}, "\"Renamed here\" was deleted"},
        {"a deletion of an event changed elsewhere",
         kMeeting,
         [](TestFixture& test) {
             test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-05 10:00").UniqueModelID);
         },
         [](TestFixture& test) { test.Put("a", kMeeting + "\nLOCATION:Hall 2"); },
         {"SUMMARY:Meeting", "LOCATION:Hall 2"},
         {"2024-03-05 10:00 Meeting"},
         "\"Meeting\" was changed"},
        {"an occurrence edit of a series deleted elsewhere",
         series,
         [](TestFixture& test) { test.device.Save(test.Renamed(test.device.StartingAt("2024-03-06 10:00"), "Mine")); },
         deleted,
         {},
         {},
         "\"Mine\" was deleted"},
    };
    this->Connect();
    for (const Case& c : cases) {
        this->Put("a", c.lines);
        this->device.Sync();
        c.here(*this);
        c.elsewhere(*this);

        // The change does not reach the server, but the receive after it does.
        this->intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "PUT" || request.Method == "DELETE")
                return HttpResponse::Text("Down for maintenance", 503);
            return std::nullopt;
        };
        EXPECT_TRUE(this->device.TrySync().HasErrors()) << c.name;
        this->intercept = nullptr;

        const QStringList told = MessagesOf(this->device.TrySync());
        EXPECT_EQ(told.size(), c.told ? 1 : 0) << c.name;
        if (c.told && !told.isEmpty()) {
            EXPECT_THAT(told[0].toStdString(), testing::StartsWith(c.told)) << c.name;
        }
        if (c.onServer.isEmpty()) {
            EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty()) << c.name;
        } else {
            EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))), IsSupersetOf(c.onServer)) << c.name;
        }
        EXPECT_EQ(this->March(), c.shown) << c.name;
    }
}

TYPED_TEST(Conflicts, AnOccurrenceOfASeriesMovedElsewhereIsNoLongerThereToChange)
{
    const QString series = kMeeting + "\nRRULE:FREQ=WEEKLY;COUNT=3";
    const QString moved =
        "DTSTART:20240305T100000Z\nDTEND:20240305T110000Z\nSUMMARY:Meeting\nRRULE:FREQ=WEEKLY;COUNT=3";
    const std::pair<const char*, std::function<void(TestFixture&)>> cases[] = {
        {"\"Mine\" was changed",
         [](TestFixture& test) { test.device.Save(test.Renamed(test.device.StartingAt("2024-03-12 10:00"), "Mine")); }},
        {"\"Meeting\" was changed",
         [](TestFixture& test) {
             test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-12 10:00").UniqueModelID);
         }},
    };
    this->Connect();
    for (const auto& [told, here] : cases) {
        this->Put("s", series);
        this->device.Sync();
        here(*this);
        this->Put("s", moved);

        const QStringList messages = MessagesOf(this->device.TrySync());
        ASSERT_EQ(messages.size(), 1) << told;
        EXPECT_THAT(messages[0].toStdString(), testing::StartsWith(told)) << told;
        const QStringList onServer = this->LinesOf(this->server.Get(this->PathOf("s")));
        EXPECT_THAT(onServer.filter("RECURRENCE-ID"), IsEmpty()) << told;
        EXPECT_THAT(onServer.filter("EXDATE"), IsEmpty()) << told;
        EXPECT_THAT(this->March(),
                    ElementsAre("2024-03-05 11:00 Meeting", "2024-03-12 11:00 Meeting", "2024-03-19 11:00 Meeting"))
            << told;
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << told;
    }
}

TYPED_TEST(Conflicts, AnAdditionWhoseAnswerWasLostIsMadeOnWhatTheServerHolds)
{
    this->Connect();
    for (const bool editedSince : {false, true}) {
        const QString path = this->AddWithLostAnswer();
        if (editedSince) {
            // Another program has added what Quillon does not show.
            QString text = this->server.Get(path);
            this->server.Put(path, text.replace("END:VEVENT", "CATEGORIES:Canteen\r\nEND:VEVENT"));
            this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 12:00"), "Brunch"));
        }
        const QString tag = this->TagOf(QFileInfo(path).completeBaseName());
        this->proxy.ClearRequests();

        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << editedSince;
        const std::vector<HttpRequest> puts = this->Requests("PUT");
        ASSERT_EQ(puts.size(), editedSince ? 2u : 1u) << editedSince;
        EXPECT_EQ(puts[0].Header("If-None-Match"), "*");
        const QStringList onServer = this->LinesOf(this->server.Get(path));
        if (editedSince) {
            EXPECT_EQ(puts[1].Header("If-Match"), tag);
            EXPECT_THAT(onServer, IsSupersetOf({"SUMMARY:Brunch", "CATEGORIES:Canteen"}));
            EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Brunch"));
        } else {
            EXPECT_THAT(onServer, IsSupersetOf({"SUMMARY:Lunch"}));
            EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));
        }
        EXPECT_EQ(this->server.List(this->server.CalendarPath()).size(), 1) << editedSince;
        this->server.Delete(path);
        this->device.Sync();
    }
}

TYPED_TEST(Conflicts, AnAdditionWhoseAnswerWasLostIsDeletedOnlyAsItWasSent)
{
    this->Connect();
    for (const bool changedElsewhere : {false, true}) {
        const QString path = this->AddWithLostAnswer();
        if (changedElsewhere) {
            QString text = this->server.Get(path);
            this->server.Put(path, text.replace("END:VEVENT", "LOCATION:Canteen\r\nEND:VEVENT"));
        }
        const QString tag = this->TagOf(QFileInfo(path).completeBaseName());
        this->device.GetModel().DeleteAppointment(this->device.StartingAt("2024-03-05 12:00").UniqueModelID);
        this->proxy.ClearRequests();

        const QStringList told = MessagesOf(this->device.TrySync());
        for (const HttpRequest& request : this->Requests("DELETE"))
            EXPECT_EQ(request.Header("If-Match"), tag) << changedElsewhere;
        if (changedElsewhere) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_THAT(told[0].toStdString(), testing::StartsWith("\"Lunch\" was changed"));
            EXPECT_THAT(this->LinesOf(this->server.Get(path)), IsSupersetOf({"SUMMARY:Lunch", "LOCATION:Canteen"}));
            EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));
            EXPECT_EQ(this->device.StartingAt("2024-03-05 12:00").Location, "Canteen");
            EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
            this->server.Delete(path);
            this->device.Sync();
        } else {
            EXPECT_THAT(told, IsEmpty());
            EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty());
            EXPECT_THAT(this->March(), IsEmpty());
        }
    }
}

TYPED_TEST(Conflicts, AChangeThatTheServerCannotTakeEndsAndWhatHappensElsewhereArrives)
{
    this->Connect();
    for (const int status : {400, 409, 413, 415, 422}) {
        this->Put("a", kMeeting);
        this->device.Sync();
        this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 10:00"), "Renamed here"));
        this->intercept = [status](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "PUT")
                return HttpResponse::Text("Bad calendar data", status);
            return std::nullopt;
        };
        const QStringList told = MessagesOf(this->device.Sync());
        this->intercept = nullptr;
        ASSERT_EQ(told.size(), 1) << status;
        EXPECT_THAT(told[0].toStdString(), testing::StartsWith("The server refused your change to \"Renamed here\""))
            << status;
        EXPECT_THAT(this->March(), ElementsAre("2024-03-05 10:00 Meeting")) << status;

        // Nothing waits to be sent any more, so a deletion made elsewhere arrives.
        this->server.Delete(this->PathOf("a"));
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << status;
        EXPECT_THAT(this->March(), IsEmpty()) << status;
    }
}

TYPED_TEST(Conflicts, AnAdditionRefusedForAnAddressThatHoldsNothingIsWrittenAgain)
{
    this->Connect();
    this->device.Add(this->Lunch());
    this->intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Method == "PUT" && request.Header("If-None-Match") == "*")
            return HttpResponse::Text("Precondition failed", 412);
        return std::nullopt;
    };
    this->proxy.ClearRequests();

    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    this->intercept = nullptr;
    const std::vector<HttpRequest> puts = this->Requests("PUT");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_TRUE(puts[1].Header("If-None-Match").isEmpty());
    EXPECT_EQ(this->server.List(this->server.CalendarPath()).size(), 1);
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));
}

/// Some servers refuse the entity tag that they have just given.
TYPED_TEST(Conflicts, AServerThatRefusesItsOwnTagIsWrittenWithout)
{
    const std::pair<const char*, std::function<void(TestFixture&)>> cases[] = {
        {"PUT",
         [](TestFixture& test) {
             test.device.Save(test.Renamed(test.device.StartingAt("2024-03-05 10:00"), "Renamed here"));
         }},
        {"DELETE",
         [](TestFixture& test) {
             test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-05 10:00").UniqueModelID);
         }},
    };
    this->Connect();
    for (const auto& [method, here] : cases) {
        this->Put("a", kMeeting);
        this->device.Sync();
        here(*this);
        this->intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (!request.Header("If-Match").isEmpty())
                return HttpResponse::Text("Precondition failed", 412);
            return std::nullopt;
        };
        this->proxy.ClearRequests();

        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << method;
        this->intercept = nullptr;
        const std::vector<HttpRequest> sent = this->Requests(method);
        ASSERT_EQ(sent.size(), 2u) << method;
        EXPECT_FALSE(sent[0].Header("If-Match").isEmpty()) << method;
        EXPECT_TRUE(sent[1].Header("If-Match").isEmpty()) << method;
        if (std::string_view(method) == "PUT") {
            EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))), IsSupersetOf({"SUMMARY:Renamed here"}));
            EXPECT_THAT(this->March(), ElementsAre("2024-03-05 10:00 Renamed here"));
        } else {
            EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty());
            EXPECT_THAT(this->March(), IsEmpty());
        }
    }
}

TEST_F(Refusals, EndTheChangeAndShowTheServersVersion)
{
    Connect();
    const QString calendar = server.CalendarPath();
    struct Case
    {
        const char* name;
        std::function<void(Conflicts&)> here;
        QStringList shown;
        const char* told;
    };
    const Case cases[] = {
        {"an edit",
         [](Conflicts& test) { test.device.Save(test.Renamed(test.device.StartingAt("2024-03-05 10:00"), "Mine")); },
         {"2024-03-05 11:00 Theirs"},
         "The server refused your change to \"Mine\" in Home"},
        {"a deletion",
         [](Conflicts& test) {
             test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-05 10:00").UniqueModelID);
         },
         {"2024-03-05 11:00 Theirs"},
         "The server refused to delete \"Meeting\" from Home"},
    };
    // As servers that say why in XML do.
    tamper = [](const HttpRequest&, HttpResponse& response) {
        if (response.Status == 403)
            response =
                HttpResponse::Text(R"(<d:error xmlns:d="DAV:"><d:need-privileges/></d:error>)", 403, "application/xml");
    };
    for (const Case& c : cases) {
        server.SetReadOnly(calendar, false);
        Put("a", kMeeting);
        device.Sync();
        EXPECT_EQ(device.StartingAt("2024-03-05 10:00").Enabled & AppointmentSupportedType::Edit,
                  AppointmentSupportedType::Edit);
        c.here(*this);
        Put("a", "DTSTART:20240305T100000Z\nDTEND:20240305T110000Z\nSUMMARY:Theirs");
        server.SetReadOnly(calendar, true);

        const AllSyncResults results = SyncCalendar();
        const QStringList told = MessagesOf(results);
        ASSERT_EQ(told.size(), 1) << c.name << told.join(u'\n').toStdString();
        EXPECT_THAT(told[0].toStdString(), testing::StartsWith(c.told)) << c.name;
        EXPECT_FALSE(told[0].contains(u'<') || results.AllMessages()[0].Details.contains(u'<')) << c.name;
        EXPECT_EQ(March(), c.shown) << c.name;
        const IAppointment shown = device.StartingAt(c.shown[0].mid(0, 16).toLatin1().constData());
        EXPECT_EQ(shown.Enabled & AppointmentSupportedType::Edit, AppointmentSupportedType::None) << c.name;

        // Nothing is sent again, and what changes on the server is shown.
        const size_t sent = Requests("PUT").size() + Requests("DELETE").size();
        PutAsOwner("a", "DTSTART:20240305T110000Z\nDTEND:20240305T120000Z\nSUMMARY:Later");
        EXPECT_THAT(MessagesOf(SyncCalendar()), IsEmpty()) << c.name;
        EXPECT_EQ(Requests("PUT").size() + Requests("DELETE").size(), sent) << c.name;
        EXPECT_EQ(March(), QStringList{"2024-03-05 12:00 Later"}) << c.name;
    }
}

/// Without its entity tag the stored copy cannot guard the next write. A server that stores something other than it
/// was sent answers so, and so do proxies that drop the header.
TYPED_TEST(Conflicts, AWriteAnsweredWithoutATagLeavesTheNextOneConditional)
{
    struct Case
    {
        const char* name;
        std::function<void(TestFixture&)> here;
        /// Another program's copy meanwhile; none leaves the server's alone.
        const char* elsewhere;
        const char* method;
        /// Lines of the server's copy afterwards; none when it has none.
        QStringList onServer;
        const char* told;
    };
    const QString renamed = "DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\nSUMMARY:Renamed here";
    const auto describe = [](TestFixture& test) {
        IAppointment meeting = test.device.StartingAt("2024-03-05 10:00");
        meeting.Description = "Bring the slides";
        test.device.Save(meeting);
    };
    const auto remove = [](TestFixture& test) {
        test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-05 10:00").UniqueModelID);
    };
    const QString located = renamed + "\nLOCATION:Hall 2";
    const Case cases[] = {
        {"an edit of an event changed elsewhere",
         describe,
         "LOCATION:Hall 2",
         "PUT",
         {"SUMMARY:Renamed here", "LOCATION:Hall 2", "DESCRIPTION:Bring the slides"},
         nullptr},
        {"a deletion of an event changed elsewhere",
         remove,
         "LOCATION:Hall 2",
         "DELETE",
         {"SUMMARY:Renamed here", "LOCATION:Hall 2"},
         "\"Renamed here\" was changed"},
        {"a deletion of an event left alone", remove, nullptr, "DELETE", {}, nullptr},
        // As a server stores what it was sent otherwise: nothing that the user could see has changed.
        {"a deletion of an event stored otherwise", remove, "SEQUENCE:7\nX-STORED-BY:Server", "DELETE", {}, nullptr},
    };
    this->Connect();
    for (const Case& c : cases) {
        this->Put("a", kMeeting);
        this->device.Sync();
        this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 10:00"), "Renamed here"));
        // The answer to the write has no tag, and the server cannot be read in that synchronisation.
        this->tamper = [](const HttpRequest& request, HttpResponse& response) {
            if (request.Method == "PUT")
                response.Headers.Remove("ETag");
        };
        this->intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "REPORT")
                return HttpResponse::Text("Down for maintenance", 503);
            return std::nullopt;
        };
        EXPECT_TRUE(this->device.TrySync().HasErrors()) << c.name;
        this->tamper = nullptr;
        this->intercept = nullptr;
        if (c.elsewhere)
            this->Put("a", renamed + "\n" + c.elsewhere);
        const QString tag = this->TagOf("a");
        c.here(*this);
        this->proxy.ClearRequests();

        const QStringList told = MessagesOf(this->device.TrySync());
        EXPECT_EQ(told.size(), c.told ? 1 : 0) << c.name;
        if (c.told && !told.isEmpty()) {
            EXPECT_THAT(told[0].toStdString(), testing::StartsWith(c.told)) << c.name;
        }
        for (const HttpRequest& request : this->Requests(c.method))
            EXPECT_EQ(request.Header("If-Match"), tag) << c.name;
        if (c.onServer.isEmpty()) {
            EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty()) << c.name;
            EXPECT_THAT(this->March(), IsEmpty()) << c.name;
        } else {
            EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))), IsSupersetOf(c.onServer)) << c.name;
            EXPECT_THAT(this->March(), ElementsAre("2024-03-05 10:00 Renamed here")) << c.name;
        }
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << c.name;
    }
}

TYPED_TEST(Conflicts, TheTagOfAWriteAnsweredWithoutOneIsReadAtOnce)
{
    this->Put("a", kMeeting);
    this->Connect();
    this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 10:00"), "Renamed here"));
    this->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Method == "PUT")
            response.Headers.Remove("ETag");
    };
    this->proxy.ClearRequests();
    this->device.Sync();
    this->tamper = nullptr;
    const std::vector<HttpRequest> sent = this->proxy.Requests();
    const auto put = std::ranges::find(sent, QString("PUT"), &HttpRequest::Method);
    ASSERT_NE(put, sent.end());
    ASSERT_NE(put + 1, sent.end());
    EXPECT_TRUE((put + 1)->Text().contains("calendar-multiget"));
    const QString written = this->TagOf("a");

    // Another program changes the event, so the next write meets the conflict and keeps its change.
    this->Put("a", "DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\nSUMMARY:Renamed here\nLOCATION:Hall 2");
    this->device.Save(this->Moved(this->device.StartingAt("2024-03-05 10:00"), "2024-03-05 11:00"));
    this->device.Sync();
    const std::vector<HttpRequest> puts = this->Requests("PUT");
    ASSERT_GE(puts.size(), 2u);
    EXPECT_EQ(puts[1].Header("If-Match"), written);
    EXPECT_THAT(
        this->LinesOf(this->server.Get(this->PathOf("a"))),
        IsSupersetOf({"SUMMARY:Renamed here", "LOCATION:Hall 2", "DTSTART;TZID=Europe/Berlin:20240305T110000"}));
}

/// A server that lists no entity tags in its reports, and answers writes without one, still gives the tag with the
/// resource itself, and each write is made on the copy that has it.
TYPED_TEST(Conflicts, AServerThatReportsNoTagsIsStillWrittenConditionally)
{
    this->Put("a", kMeeting);
    this->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Method == "PUT")
            response.Headers.Remove("ETag");
        if (request.Method == "REPORT")
            RemoveTags(response);
    };
    this->Connect();
    const auto sentTags = [&](const char* method) {
        QStringList tags;
        for (const HttpRequest& request : this->Requests(method))
            tags << request.Header("If-Match");
        return tags;
    };

    QString tag = this->TagOf("a");
    this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 10:00"), "Renamed here"));
    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    EXPECT_THAT(sentTags("PUT"), ElementsAre(tag));

    // Another program's change meanwhile is met as a conflict.
    this->Put("a", "DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\nSUMMARY:Renamed here\nLOCATION:Hall 2");
    tag = this->TagOf("a");
    IAppointment meeting = this->device.StartingAt("2024-03-05 10:00");
    meeting.Description = "Bring the slides";
    this->device.Save(meeting);
    this->proxy.ClearRequests();
    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    const QStringList tags = sentTags("PUT");
    ASSERT_FALSE(tags.isEmpty());
    EXPECT_FALSE(tags.contains(QString()));
    EXPECT_EQ(tags.back(), tag);
    EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))),
                IsSupersetOf({"SUMMARY:Renamed here", "LOCATION:Hall 2", "DESCRIPTION:Bring the slides"}));

    tag = this->TagOf("a");
    this->device.GetModel().DeleteAppointment(this->device.StartingAt("2024-03-05 10:00").UniqueModelID);
    this->proxy.ClearRequests();
    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    EXPECT_THAT(sentTags("DELETE"), ElementsAre(tag));
    EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty());
}

/// Where the server's tag of its copy cannot be read, nothing is written without it: the change waits for a
/// synchronisation at which the tag can be read. So it does when the copy that the report has just given is not found
/// on its own, which is no proof that the event is gone.
TYPED_TEST(Conflicts, AChangeWhoseTagCannotBeReadWaitsForIt)
{
    this->Put("a", kMeeting);
    this->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Method == "PUT")
            response.Headers.Remove("ETag");
        if (request.Method == "REPORT")
            RemoveTags(response);
    };
    this->Connect();
    const auto answerGets = [&](int status) {
        this->intercept = [status](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "GET")
                return HttpResponse::Text("", status);
            return std::nullopt;
        };
    };
    const auto failsAndWaits = [&](int status) {
        answerGets(status);
        this->proxy.ClearRequests();
        const AllSyncResults results = this->device.TrySync();
        EXPECT_TRUE(results.HasErrors()) << status;
        EXPECT_TRUE(results.AllMessages().empty()) << status;
        EXPECT_TRUE(this->Requests("PUT").empty()) << status;
        EXPECT_TRUE(this->Requests("DELETE").empty()) << status;
        this->intercept = nullptr;
    };

    for (const int status : {503, 429, 500, 403, 404}) {
        const QString description = "Edited at " + QString::number(status);
        IAppointment meeting = this->device.StartingAt("2024-03-05 10:00");
        meeting.Description = description;
        this->device.Save(meeting);
        failsAndWaits(status);
        EXPECT_EQ(this->device.StartingAt("2024-03-05 10:00").Description, description) << status;

        const QString tag = this->TagOf("a");
        this->proxy.ClearRequests();
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << status;
        const std::vector<HttpRequest> puts = this->Requests("PUT");
        ASSERT_FALSE(puts.empty()) << status;
        EXPECT_EQ(puts.front().Header("If-Match"), tag) << status;
        EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))), testing::Contains("DESCRIPTION:" + description))
            << status;
    }

    this->device.GetModel().DeleteAppointment(this->device.StartingAt("2024-03-05 10:00").UniqueModelID);
    failsAndWaits(503);
    EXPECT_EQ(this->server.List(this->server.CalendarPath()).size(), 1);
    const QString tag = this->TagOf("a");
    this->proxy.ClearRequests();
    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    ASSERT_EQ(this->Requests("DELETE").size(), 1u);
    EXPECT_EQ(this->Requests("DELETE").front().Header("If-Match"), tag);
    EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty());
}

/// So it does for an addition whose answer was lost: what the server holds is not overwritten for want of its tag.
TYPED_TEST(Conflicts, AnAdditionWhoseAnswerWasLostWaitsForTheTagOfWhatTheServerHolds)
{
    this->Connect();
    const QString path = this->AddWithLostAnswer();
    QString text = this->server.Get(path);
    this->server.Put(path, text.replace("END:VEVENT", "CATEGORIES:Canteen\r\nEND:VEVENT"));
    this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 12:00"), "Brunch"));

    this->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Method == "REPORT")
            RemoveTags(response);
    };
    this->intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Method == "GET")
            return HttpResponse::Text("", 404);
        return std::nullopt;
    };
    this->proxy.ClearRequests();
    EXPECT_TRUE(this->device.TrySync().HasErrors());
    for (const HttpRequest& put : this->Requests("PUT"))
        EXPECT_FALSE(put.Header("If-None-Match").isEmpty() && put.Header("If-Match").isEmpty());
    EXPECT_THAT(this->LinesOf(this->server.Get(path)), testing::Contains("CATEGORIES:Canteen"));

    this->intercept = nullptr;
    const QString tag = this->TagOf(QFileInfo(path).completeBaseName());
    this->proxy.ClearRequests();
    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    const std::vector<HttpRequest> puts = this->Requests("PUT");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[1].Header("If-Match"), tag);
    EXPECT_THAT(this->LinesOf(this->server.Get(path)), IsSupersetOf({"SUMMARY:Brunch", "CATEGORIES:Canteen"}));
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Brunch"));
}

/// The user saves again while a change is being made again on the server's newer copy, or while a change ends. What
/// was saved was made on the copy before, and must not take back what came with the newer one.
TYPED_TEST(Conflicts, AnEditSavedWhileAConflictIsMetKeepsWhatChangedElsewhere)
{
    struct Case
    {
        const char* name;
        QString lines;
        std::function<void(TestFixture&)> here;
        QString elsewhere;
        /// The request during which the user saves again: the write onto the newer copy, or the read of that copy.
        const char* during;
        std::function<void(TestFixture&)> meanwhile;
        /// What must show the location set elsewhere afterwards.
        const char* located;
        QStringList onServer;
        const char* told;
    };
    const QString series = kMeeting + "\nRRULE:FREQ=DAILY;COUNT=3";
    const QString movedThere = "\nEND:VEVENT\nBEGIN:VEVENT\nUID:a\nDTSTAMP:20240101T000000Z\n"
                               "RECURRENCE-ID:20240306T090000Z\nDTSTART:20240306T150000Z\nSUMMARY:Later";
    const auto rename = [](const char* start, const char* subject) {
        return [=](TestFixture& test) { test.device.Save(test.Renamed(test.device.StartingAt(start), subject)); };
    };
    const auto describeSeries = [](TestFixture& test) {
        IAppointment shown = test.device.SeriesAt("2024-03-05 10:00");
        shown.Description = "Bring the slides";
        test.device.Save(shown);
    };
    const Case cases[] = {
        {"an edit of an event",
         kMeeting,
         rename("2024-03-05 10:00", "Renamed here"),
         kMeeting + "\nLOCATION:Hall 2",
         "PUT",
         describeSeries,
         "2024-03-05 10:00",
         {"SUMMARY:Renamed here", "LOCATION:Hall 2", "DESCRIPTION:Bring the slides"},
         nullptr},
        {"an edit of a series while an occurrence is sent",
         series,
         rename("2024-03-06 10:00", "Mine"),
         series + "\nLOCATION:Hall 2",
         "PUT",
         describeSeries,
         "2024-03-05 10:00",
         {"SUMMARY:Mine", "LOCATION:Hall 2", "DESCRIPTION:Bring the slides"},
         nullptr},
        {"an edit of a series while an occurrence deletion ends",
         series,
         [](TestFixture& test) {
             test.device.GetModel().DeleteAppointment(test.device.StartingAt("2024-03-06 10:00").UniqueModelID);
         },
         series + "\nLOCATION:Hall 2" + movedThere,
         "calendar-multiget",
         describeSeries,
         "2024-03-05 10:00",
         {"SUMMARY:Later", "LOCATION:Hall 2", "DESCRIPTION:Bring the slides"},
         "\"Meeting\" was changed"},
        {"an occurrence edit while the series is sent",
         series,
         rename("2024-03-05 10:00", "Renamed here"),
         series + "\nLOCATION:Hall 2",
         "PUT",
         rename("2024-03-06 10:00", "Mine"),
         "2024-03-06 10:00",
         {"SUMMARY:Renamed here", "SUMMARY:Mine", "LOCATION:Hall 2"},
         nullptr},
        {"an occurrence edit while another is sent",
         series,
         rename("2024-03-06 10:00", "Mine"),
         series + "\nLOCATION:Hall 2",
         "PUT",
         rename("2024-03-07 10:00", "Also mine"),
         "2024-03-07 10:00",
         {"SUMMARY:Mine", "SUMMARY:Also mine", "LOCATION:Hall 2"},
         nullptr},
    };
    this->Connect();
    for (const Case& c : cases) {
        this->Put("a", c.lines);
        this->device.Sync();
        c.here(*this);
        this->Put("a", c.elsewhere);

        // Once, after the write that meets the conflict.
        std::atomic<int> puts = 0;
        std::atomic<bool> saved = false;
        const QString during = c.during;
        this->intercept = [&, during](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "PUT")
                ++puts;
            const bool isDuring = during == "PUT" ? puts == 2 : puts == 1 && request.Text().contains(during);
            if (isDuring && !saved.exchange(true))
                c.meanwhile(*this);
            return std::nullopt;
        };
        this->proxy.ClearRequests();
        const QStringList told = MessagesOf(this->device.TrySync());
        this->intercept = nullptr;
        EXPECT_TRUE(saved) << c.name;
        EXPECT_EQ(told.size(), c.told ? 1 : 0) << c.name;
        if (c.told && !told.isEmpty()) {
            EXPECT_THAT(told[0].toStdString(), testing::StartsWith(c.told)) << c.name;
        }

        // The edit saved meanwhile goes out now.
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << c.name;
        EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("a"))), IsSupersetOf(c.onServer)) << c.name;
        EXPECT_EQ(this->device.StartingAt(c.located).Location, "Hall 2") << c.name;
    }
}

/// The user takes an edit back while it is being sent. What is saved then was made on what went out, so it goes out
/// in turn, though it gives the values that the copy stored before the send had.
TYPED_TEST(Conflicts, AnEditTakenBackWhileItIsSentGoesOutInTurn)
{
    using Shown = IAppointment (Device::*)(const char*);
    const std::tuple<const char*, Shown, const char*> cases[] = {
        {"the series", &Device::SeriesAt, "2024-03-05 10:00"},
        {"an occurrence", &Device::StartingAt, "2024-03-12 10:00"},
    };
    this->Connect();
    for (const auto& [name, shown, start] : cases) {
        this->Put("s", kMeeting + "\nRRULE:FREQ=WEEKLY;COUNT=3");
        this->device.Sync();
        const auto rename = [&, shown, start](const QString& subject) {
            this->device.Save(this->Renamed((this->device.*shown)(start), subject));
        };
        rename("Mine");
        std::atomic<bool> saved = false;
        this->intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "PUT" && !saved.exchange(true))
                rename("Meeting");
            return std::nullopt;
        };
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << name;
        this->intercept = nullptr;
        EXPECT_TRUE(saved) << name;

        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << name;
        const QStringList onServer = this->LinesOf(this->server.Get(this->PathOf("s")));
        EXPECT_THAT(onServer.filter("SUMMARY:"), testing::Each(testing::Eq("SUMMARY:Meeting"))) << name;
        EXPECT_THAT(this->March(),
                    ElementsAre("2024-03-05 10:00 Meeting", "2024-03-12 10:00 Meeting", "2024-03-19 10:00 Meeting"))
            << name;
    }
}

TYPED_TEST(Conflicts, ARefusedAdditionStaysHereUntilTheUserChangesIt)
{
    this->Connect();
    for (const int status : {400, 403, 409, 413, 415, 422}) {
        this->device.Add(this->Lunch());
        this->intercept = [status](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "PUT")
                return HttpResponse::Text("Cannot take that", status);
            return std::nullopt;
        };
        const QStringList told = MessagesOf(this->device.Sync());
        this->intercept = nullptr;
        ASSERT_EQ(told.size(), 1) << status;
        EXPECT_THAT(told[0].toStdString(), testing::StartsWith(QString("The server refused to add \"Lunch\" to %1 (%2")
                                                                   .arg(this->CalendarName())
                                                                   .arg(status)
                                                                   .toStdString()));
        EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch")) << status;
        const IAppointment kept = this->device.StartingAt("2024-03-05 12:00");
        EXPECT_EQ(kept.SyncOperation, SyncOperation::ToBeAdded) << status;
        EXPECT_THAT(kept.SyncStatusMessage.toStdString(), testing::HasSubstr(std::to_string(status))) << status;

        // Nothing is sent again, and the user is not told again.
        this->proxy.ClearRequests();
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << status;
        EXPECT_THAT(this->Requests("PUT"), IsEmpty()) << status;
        this->device.Restart();
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << status;
        EXPECT_THAT(this->Requests("PUT"), IsEmpty()) << status;

        // Once the user has changed it, it goes out.
        this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 12:00"), "Brunch"));
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << status;
        const QStringList onServer = this->server.List(this->server.CalendarPath());
        ASSERT_EQ(onServer.size(), 1) << status;
        EXPECT_THAT(this->LinesOf(this->server.Get(onServer[0])), IsSupersetOf({"SUMMARY:Brunch"})) << status;
        EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Brunch")) << status;
        EXPECT_EQ(this->device.StartingAt("2024-03-05 12:00").SyncOperation, SyncOperation::None) << status;
        this->server.Delete(onServer[0]);
        this->device.Sync();
    }
}

/// The server took an addition whose answer was lost, and then refuses to have it written again: at once, or when the
/// user's later edit is made on its copy. The server's copy is shown, once, and the user is told as of any refused
/// change.
TYPED_TEST(Conflicts, ARefusedAdditionThatTheServerHoldsIsShownOnceAsItHoldsIt)
{
    struct Case
    {
        const char* name;
        /// Saved after the answer was lost, if anything.
        const char* renamed;
        const char* refused;
        const char* told;
    };
    const Case cases[] = {
        {"refused at once", nullptr, "If-None-Match",
         "The server refused your change to \"Lunch\" in %1, so the server's version is shown again."},
        {"refused on its copy", "Brunch", "If-Match",
         "The server refused your change to \"Brunch\" in %1, so the server's version is shown again."},
    };
    this->Connect();
    for (const Case& c : cases) {
        const QString path = this->AddWithLostAnswer();
        if (c.renamed)
            this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 12:00"), c.renamed));
        const QString refused = c.refused;
        this->intercept = [refused](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.Method == "PUT" && !request.Header(refused).isEmpty())
                return HttpResponse::Text("Cannot take that", 403);
            return std::nullopt;
        };
        EXPECT_THAT(MessagesOf(this->device.Sync()), ElementsAre(QString(c.told).arg(this->CalendarName()))) << c.name;
        this->intercept = nullptr;
        EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch")) << c.name;
        EXPECT_EQ(this->device.StartingAt("2024-03-05 12:00").SyncOperation, SyncOperation::None) << c.name;

        // Nothing waits to be sent, and what changes on the server replaces it.
        QString text = this->server.Get(path);
        this->server.Put(path, text.replace("SUMMARY:Lunch", "SUMMARY:Lunch with Ann"));
        this->proxy.ClearRequests();
        EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty()) << c.name;
        EXPECT_THAT(this->Requests("PUT"), IsEmpty()) << c.name;
        EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch with Ann")) << c.name;
        this->server.Delete(path);
        this->device.Sync();
    }
}

/// An addition whose copy could not be read when it was refused was kept here alone. Once the server's copy arrives,
/// the server is seen to hold it: that copy takes the addition's place, shown once without the user having to change it
/// first, and the addition ends as a refused change does.
TYPED_TEST(Conflicts, ARefusedAdditionKeptHereIsShownOnceWhenTheServersCopyArrives)
{
    this->Connect();
    const QString path = this->AddWithLostAnswer();
    const UniqueModelID kept = this->device.StartingAt("2024-03-05 12:00").UniqueModelID;
    std::atomic<bool> readable = false;
    this->intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Method == "PUT")
            return HttpResponse::Text("Cannot take that", 403);
        if (!readable && request.Text().contains("calendar-multiget"))
            return HttpResponse::Text("Cannot read that", 403);
        return std::nullopt;
    };
    EXPECT_TRUE(this->device.TrySync().HasErrors());
    ASSERT_EQ(this->device.GetModel().GetAppointment(kept)->SyncStatus, AppointmentSyncStatus::Error);

    readable = true;
    EXPECT_THAT(MessagesOf(this->device.Sync()),
                ElementsAre(QString("The server refused your change to \"Lunch\" in %1, so the server's version is "
                                    "shown again.")
                                .arg(this->CalendarName())));
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));
    const IAppointment shown = this->device.StartingAt("2024-03-05 12:00");
    EXPECT_EQ(shown.UniqueModelID, kept);
    EXPECT_EQ(shown.SyncOperation, SyncOperation::None);
    EXPECT_EQ(shown.SyncStatus, AppointmentSyncStatus::None);
    this->proxy.ClearRequests();
    EXPECT_THAT(MessagesOf(this->device.Sync()), IsEmpty());
    EXPECT_THAT(this->Requests("PUT"), IsEmpty());

    // Changed by the user now, it is a change of the server's copy, and ends as one when it is refused.
    this->device.Save(this->Renamed(shown, "Brunch"));
    const QStringList told = MessagesOf(this->device.Sync());
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0].toStdString(), testing::StartsWith("The server refused your change to \"Brunch\""));
    this->intercept = nullptr;
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));
    EXPECT_THAT(this->server.Get(path).toStdString(), testing::HasSubstr("SUMMARY:Lunch"));
}

TEST_F(Refusals, AnAdditionToACalendarThatCanOnlyBeReadCanBeCopiedOrDeleted)
{
    const QString work = server.MakeCalendar("Work");
    Connect();
    const auto calendarNamed = [&](const QString& name) {
        for (const ICalendar& calendar : device.Account().GetCalendars()) {
            if (calendar.Name == name)
                return calendar;
        }
        throw std::out_of_range("No such calendar");
    };
    const ICalendar home = calendarNamed("Home");
    UniqueModelID copied;
    UniqueModelID deleted;
    IAppointmentFields lunch = Lunch();
    device.GetModel().AddAppointment(home, lunch, copied);
    lunch.Subject = "Tea";
    lunch.RecurrenceType = RecurrenceType::Series;
    lunch.RecurrenceInfo.emplace(RecurrencePatternDaily(1, {{{}, 2}}));
    device.GetModel().AddAppointment(home, lunch, deleted);
    server.SetReadOnly(server.CalendarPath(), true);

    const QStringList told = MessagesOf(device.Sync());
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    std::vector<std::string> messages;
    for (const QString& message : told)
        messages.push_back(message.toStdString());
    EXPECT_THAT(messages,
                testing::UnorderedElementsAre(testing::StartsWith("The server refused to add \"Lunch\" to Home (403"),
                                              testing::StartsWith("The server refused to add \"Tea\" to Home (403")));
    EXPECT_THAT(March(), ElementsAre("2024-03-05 12:00 Lunch", "2024-03-05 12:00 Tea", "2024-03-06 12:00 Tea"));

    // An edit there would only be refused again, and so would the deletion of one occurrence.
    const IAppointment kept = device.GetModel().GetAppointment(copied).value();
    EXPECT_EQ(kept.Enabled, AppointmentSupportedType::Delete);
    EXPECT_EQ(device.GetModel().GetAppointment(deleted).value().Enabled, AppointmentSupportedType::Delete);
    EXPECT_EQ(device.StartingAt("2024-03-06 12:00").Enabled, AppointmentSupportedType::None);
    IAppointmentFields renamed = kept;
    renamed.Subject = "Brunch";
    EXPECT_ANY_THROW(device.GetModel().UpdateAppointment(copied, renamed));

    // As the editor copies it into another calendar and deletes it.
    UniqueModelID copy;
    device.GetModel().AddAppointment(calendarNamed("Work"), kept, copy);
    device.GetModel().DeleteAppointment(copied);
    device.GetModel().DeleteAppointment(deleted);
    proxy.ClearRequests();
    EXPECT_THAT(MessagesOf(device.Sync()), IsEmpty());
    EXPECT_THAT(Requests("DELETE"), IsEmpty());
    EXPECT_THAT(server.List(server.CalendarPath()), IsEmpty());
    const QStringList inWork = server.List(work);
    ASSERT_EQ(inWork.size(), 1);
    EXPECT_THAT(LinesOf(server.Get(inWork[0])), IsSupersetOf({"SUMMARY:Lunch"}));
    EXPECT_THAT(March(), ElementsAre("2024-03-05 12:00 Lunch"));
}

} // namespace
} // namespace Brevant
