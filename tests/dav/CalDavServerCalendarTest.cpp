#include "dav/CalDavServer.h"
#include "dav/DavException.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/http/LoopbackServer.h"

#include <deque>

namespace Brevant::Dav {
namespace {

HttpResponse Answer(const QString& content)
{
    return HttpResponse::Xml(
        R"(<d:multistatus xmlns:d="DAV:" xmlns="urn:ietf:params:xml:ns:caldav">)" + content + "</d:multistatus>", 207);
}

QString Status(int code)
{
    return QString("<d:status>HTTP/1.1 %1 Reason</d:status>").arg(code);
}

QString Block(const QString& properties, int code = 200)
{
    return "<d:propstat><d:prop>" + properties + "</d:prop>" + Status(code) + "</d:propstat>";
}

QString Response(const QString& href, const QString& content = Block("<d:getetag>1</d:getetag>"))
{
    return "<d:response><d:href>" + href + "</d:href>" + content + "</d:response>";
}

QString Token(const QString& token)
{
    return "<d:sync-token>" + token + "</d:sync-token>";
}

TEST(NormalisedHRef, SendsEachNameInOneFormHoweverTheServerListedIt)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // as listed, as sent, as compared
        {"/c/amp&er.ics", "/c/amp%26er.ics", "/c/amp&er.ics"},
        {"/c/amp%26er.ics", "/c/amp%26er.ics", "/c/amp&er.ics"},
        {"/c/umlaut-\u00e4.ics", "/c/umlaut-%C3%A4.ics", "/c/umlaut-\u00e4.ics"},
        {"/c/umlaut-%c3%a4.ics", "/c/umlaut-%C3%A4.ics", "/c/umlaut-\u00e4.ics"},
        {"/c/a+b c.ics", "/c/a%2Bb%20c.ics", "/c/a+b c.ics"},
        {"/c/a%2Bb%20c.ics", "/c/a%2Bb%20c.ics", "/c/a+b c.ics"},
        {"/c/50%+ off.ics", "/c/50%25%2B%20off.ics", "/c/50%+ off.ics"},
        {"/c/50%25%2B%20off.ics", "/c/50%25%2B%20off.ics", "/c/50%+ off.ics"},
        {"/c/what?#.ics", "/c/what%3F%23.ics", "/c/what?#.ics"},
        {"/bob@x/c/a%2Fb.ics", "/bob%40x/c/a%2Fb.ics", "/bob@x/c/a/b.ics"},
        {"/c/%7Etilde.ics", "/c/~tilde.ics", "/c/~tilde.ics"},
        {"https://dav.example/c/amp&er.ics", "https://dav.example/c/amp%26er.ics", "/c/amp&er.ics"},
        {"amp&er.ics", "amp%26er.ics", "amp&er.ics"},
    };
    for (const auto& [listed, sent, compared] : cases) {
        EXPECT_EQ(NormalisedHRef(QString::fromUtf8(listed)), sent) << listed;
        EXPECT_EQ(ResourcePath(QString::fromUtf8(listed)), QString::fromUtf8(compared)) << listed;
    }
}

/// For what the real servers of the provider's tests never do. It gives its answers in turn, and the last for ever.
struct CalDavServerCalendarTest : testing::Test
{
    const QString kCalendarType = "<d:resourcetype><d:collection/><calendar/></d:resourcetype>";

    TemporaryHome home;
    std::deque<HttpResponse> answers;
    LoopbackServer server{[this](const HttpRequest&) {
        const HttpResponse next = answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        return next;
    }};
    const QUrl url{server.Url("/bob@x/cal/")};
    const std::shared_ptr<DavConnection> connection =
        std::make_shared<DavBasicConnection>(std::stop_token(), url, "bob", "pw");

    CalDavServerCalendar Open(const QString& properties)
    {
        answers = {Answer(Response("/bob%40x/cal/", Block(properties)))};
        CalDavServerCalendar calendar(DavCommon(connection), "/bob@x/cal/", url);
        server.ClearRequests();
        return calendar;
    }
    CalDavServerCalendar Open() { return Open(kCalendarType + Token("t0")); }
};

TEST_F(CalDavServerCalendarTest, RefusesWhatIsNoUsableCalendar)
{
    using testing::ThrowsMessage, testing::StrEq;
    EXPECT_THAT([&] { Open(Token("t0")); },
                ThrowsMessage<DavException>(StrEq("This server does not appear to support CALDAV")));
    EXPECT_THAT([&] { Open(kCalendarType + Token("")); },
                ThrowsMessage<DavException>(StrEq("CalDav Server does not support sync-token")));

    answers = {HttpResponse{200, {}, {{"dav", "1, 2, addressbook"}}}};
    EXPECT_THAT([&] { CalDavServer{connection}; },
                ThrowsMessage<DavException>(StrEq("This does not appear to be a valid CalDav server")));
}

TEST_F(CalDavServerCalendarTest, GathersTruncatedAnswersAndKeepsEachMembersLastState)
{
    const CalDavServerCalendar calendar = Open();
    answers = {Answer(Response("/bob%40x/cal/a") + Response("/bob%40x/cal/b", Status(404)) +
                      Response("/bob%40x/cal", Status(507)) + Token("t&amp;1")),
               Answer(Response("/bob%40x/cal/") + Response("/bob@x/cal/a", Status(404)) + Response("b") + Token("t2"))};

    const SyncChanges changes = calendar.GetSyncChanges({});
    EXPECT_EQ(changes.AddUpdateHrefs, QStringList("/bob%40x/cal/b"));
    EXPECT_EQ(changes.DeletedHrefs, QStringList("/bob%40x/cal/a"));
    EXPECT_EQ(changes.SyncToken, "t2");
    EXPECT_TRUE(changes.ListsAllMembers);
    EXPECT_EQ(server.Requests().at(1).Text(),
              R"(<sync-collection xmlns="DAV:"><sync-token>t&amp;1</sync-token><sync-level>1</sync-level>)"
              "<limit><nresults>100</nresults></limit><prop><getetag /></prop></sync-collection>");
}

TEST_F(CalDavServerCalendarTest, GivesUpOnEndlessTruncationWithoutClaimingToKnowAll)
{
    const CalDavServerCalendar calendar = Open();
    answers = {Answer(Response("/bob@x/cal/", Status(507)) + Token("t1"))};
    EXPECT_FALSE(calendar.GetSyncChanges({}).ListsAllMembers);
    EXPECT_EQ(server.Requests().size(), 501u);
}

TEST_F(CalDavServerCalendarTest, DropsALimitThatIsRefused)
{
    const CalDavServerCalendar calendar = Open();
    answers = {HttpResponse::Xml(R"(<error xmlns="DAV:"><number-of-matches-within-limits/></error>)", 507),
               Answer(Token("t1"))};
    EXPECT_EQ(calendar.GetSyncChanges("t0").SyncToken, "t1");
    EXPECT_FALSE(server.Requests().at(1).Text().contains("limit"));

    answers = {HttpResponse::Text("Disk full", 507), Answer(Token("t1"))};
    EXPECT_THROW(calendar.GetSyncChanges("t0"), DavAccountRequestException);
}

TEST_F(CalDavServerCalendarTest, JudgesEachMemberByTheBlockThatHoldsItsData)
{
    const CalDavServerCalendar calendar = Open();
    answers = {Answer(Response("/c/split",
                               Block("<d:getetag/>", 404) + Block("<calendar-data>A<![CDATA[<B>]]></calendar-data>")) +
                      Response("/c/gone", Status(404)) + Response("/c/failed", Block("<calendar-data/>", 500))),
               HttpResponse::Text("", 404), HttpResponse::Text("", 403)};

    const std::vector<DavResource> resources = calendar.GetAllEventContent({"/c/split", "/c/gone", "/c/failed"});
    // What the multiget does not give, calling it not found or failing it, is asked for on its own, and refused when
    // that does not give it either.
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests().at(1).Method + ' ' + server.Requests().at(1).Target, "GET /c/gone");
    EXPECT_EQ(server.Requests().at(2).Method + ' ' + server.Requests().at(2).Target, "GET /c/failed");
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[0].Data, "A<B>");
    EXPECT_EQ(resources[1].HRef, "/c/gone");
    EXPECT_EQ(resources[1].RefusedStatus, HttpStatusCode::NotFound);
    EXPECT_EQ(resources[2].HRef, "/c/failed");
    EXPECT_EQ(resources[2].RefusedStatus, HttpStatusCode::Forbidden);
}

TEST_F(CalDavServerCalendarTest, ReadsAloneWhatAMultigetPassesOver)
{
    const CalDavServerCalendar calendar = Open();
    const QString event = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240305T090000Z\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";
    answers = {Answer(""), HttpResponse{200, event.toUtf8(), {{"ETag", R"("e1")"}}}};
    const auto found = calendar.Fetch("/bob@x/cal/a&b.ics");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Master.UID, "a");
    EXPECT_EQ(found->Master.ETag, R"("e1")");
    EXPECT_EQ(server.Requests().at(1).Method + ' ' + server.Requests().at(1).Target, "GET /bob%40x/cal/a%26b.ics");

    answers = {Answer(""), HttpResponse::Text("", 404)};
    EXPECT_EQ(calendar.Fetch("/bob@x/cal/a&b.ics"), std::nullopt);
    answers = {Answer(""), HttpResponse::Text("", 403)};
    EXPECT_THROW(calendar.Fetch("/bob@x/cal/a&b.ics"), DavException);
    answers = {Answer(""), HttpResponse::Text("", 500)};
    EXPECT_THROW(calendar.Fetch("/bob@x/cal/a&b.ics"), DavAccountRequestException);
    answers = {Answer(""), HttpResponse::Drop()};
    EXPECT_THROW(calendar.Fetch("/bob@x/cal/a&b.ics"), DavAccountRequestException);
}

TEST_F(CalDavServerCalendarTest, TellsALastingRefusalOfAMemberAloneFromOneThatPasses)
{
    enum class Outcome { Given, Refused, AskAgain };
    const std::pair<HttpResponse, Outcome> cases[] = {
        {HttpResponse{200, "BEGIN:VCALENDAR", {}}, Outcome::Given},
        // Also what some servers answer for an href that they know only in their own form.
        {HttpResponse::Text("", 404), Outcome::Refused},
        {HttpResponse::Text("", 410), Outcome::Refused},
        {HttpResponse::Text("", 403), Outcome::Refused},
        {HttpResponse::Text("", 400), Outcome::Refused},
        {HttpResponse::Text("", 408), Outcome::AskAgain},
        {HttpResponse::Text("", 429), Outcome::AskAgain},
        {HttpResponse::Text("", 500), Outcome::AskAgain},
        {HttpResponse::Text("", 503), Outcome::AskAgain},
        {HttpResponse::Drop(), Outcome::AskAgain},
    };
    const CalDavServerCalendar calendar = Open();
    for (const auto& [alone, outcome] : cases) {
        const int status = alone.Status;
        // The multiget calls the member not found under an href cut short, as some servers do.
        answers = {Answer(Response("/bob%40x/cal/a", Status(404))), alone};
        // A member that fails in passing comes without data, for the caller to ask again; the others are not held up.
        const std::vector<DavResource> found = calendar.GetAllEventContent({"/bob@x/cal/a&b.ics"});
        ASSERT_EQ(found.size(), 1u) << status;
        if (outcome == Outcome::Given) {
            EXPECT_EQ(found[0].Data, "BEGIN:VCALENDAR");
        } else if (outcome == Outcome::Refused) {
            EXPECT_EQ(found[0].RefusedStatus, HttpStatusCode(status));
        } else {
            EXPECT_EQ(found[0].Data, std::nullopt) << status;
            EXPECT_EQ(found[0].RefusedStatus, std::nullopt) << status;
            EXPECT_TRUE(found[0].Failure) << status;
        }
    }
}

TEST_F(CalDavServerCalendarTest, TakesNoGarbageForAnEmptyCalendar)
{
    const CalDavServerCalendar calendar = Open();
    const QString garbage[] = {"",
                               "<html><body>Sign in</body></html>",
                               Answer(Response("/c/a")).Body.chopped(5),
                               Answer(Response("/c/a", "<d:status>OK</d:status>")).Body,
                               Answer("<d:response/>").Body,
                               Answer(QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000)).Body};
    for (const QString& text : garbage) {
        answers = {HttpResponse::Xml(text, 207)};
        EXPECT_THROW(calendar.GetAllETags(), DavException) << text.left(200).toStdString();
    }
}

TEST_F(CalDavServerCalendarTest, NamesTheStoredTagAsIfMatchDemands)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"("a1")", R"("a1")"}, {R"(W/"a1")", R"("a1")"}, {"a1", R"("a1")"}, {"", ""}};
    const CalDavServerCalendar calendar = Open();
    answers = {HttpResponse::Text({}, 204)};
    for (const auto& [stored, sent] : cases) {
        EventAndModifications resource;
        resource.Master.UID = "a";
        resource.Master.HRef = "/bob@x/cal/a.ics";
        resource.Master.ETag = stored;
        const ICal::Event event = resource.Master;
        calendar.Update(resource, false);
        calendar.Delete(event);
        for (const HttpRequest& request : server.Requests())
            EXPECT_EQ(request.Header("If-Match"), sent) << request.Method.toStdString() << " " << stored;
        server.ClearRequests();
    }
}

} // namespace
} // namespace Brevant::Dav
