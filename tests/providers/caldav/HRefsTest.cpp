#include "CalDavFixture.h"

#include <QRegularExpression>

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QRegularExpression kHRef("<href( [^>]*)?>([^<]*)</href>");

QString DecodedXml(QString text)
{
    for (const QRegularExpressionMatch& reference : QRegularExpression("&#([0-9]+);").globalMatch(QString(text)))
        text.replace(reference.captured(0), QChar(reference.captured(1).toInt()));
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

/// Written as some servers write an href: percent-decoded, with only what XML needs escaped, and other characters than
/// ASCII as numeric references.
QString UnescapedXml(const QString& href)
{
    QString text;
    for (const QChar character : QUrl::fromPercentEncoding(href.toUtf8())) {
        text += character == u'&'           ? "&amp;"
                : character == u'<'         ? "&lt;"
                : character.unicode() > 127 ? "&#" + QString::number(character.unicode()) + u';'
                                            : QString(character);
    }
    return text;
}

/// Whether an href is sent as the server listed it unescaped, rather than percent-encoded.
bool IsRaw(const QString& href)
{
    return href.contains(QRegularExpression("[^A-Za-z0-9/._~@%-]|%(?![0-9A-Fa-f]{2})"));
}

/// Where SOGo cuts short an href that it is sent unescaped: at the first "&" or letter outside ASCII. Other unescaped
/// characters, such as a blank or "+", it takes as they are.
qsizetype SogoCut(const QString& href)
{
    return href.indexOf(QRegularExpression("[&\\x{80}-\\x{10FFFF}]"));
}

QStringList HRefsIn(const QString& xml)
{
    QStringList hrefs;
    for (const QRegularExpressionMatch& match : kHRef.globalMatch(xml))
        hrefs += DecodedXml(match.captured(2));
    return hrefs;
}

QString NotFound(const QString& href)
{
    return R"(<response xmlns="DAV:"><href>)" + href + "</href><status>HTTP/1.1 404 Not Found</status></response>";
}

/// Radicale behind a proxy that answers as SOGo does: its multistatus answers list hrefs unescaped, and a multiget
/// answers an href sent unescaped with "&" or a letter outside ASCII as not found, under the href cut short there.
struct SogoAnswers : CalDavFixture<Radicale>
{
    /// Besides, of the events or cards of these names (the last segments of their paths):
    struct Odd
    {
        /// a multiget says nothing,
        QSet<QString> passedOver;
        /// or says that they are not found, under the href as sent;
        QSet<QString> notFound;
        /// and a GET is answered so instead of with the resource.
        QHash<QString, HttpResponse> alone;
    };

    SogoAnswers() { AnswerAsSogo(); }

    void AnswerAsSogo(const Odd& odd = {})
    {
        intercept = [this, odd](const HttpRequest& request) -> std::optional<HttpResponse> {
            const QString name = QUrl::fromPercentEncoding(request.Path().section(u'/', -1).toUtf8());
            if (request.Method == "GET" && odd.alone.contains(name))
                return odd.alone.value(name);
            if (request.Method != "REPORT" && request.Method != "PROPFIND")
                return std::nullopt;
            HttpRequest sent = request;
            QString notFound;
            if (request.Text().contains("multiget")) {
                QString kept = request.Text();
                for (const QRegularExpressionMatch& match : kHRef.globalMatch(request.Text())) {
                    const QString href = DecodedXml(match.captured(2));
                    const QString named = QUrl::fromPercentEncoding(href.toUtf8()).section(u'/', -1);
                    const bool isCut = SogoCut(href) >= 0;
                    if (isCut || odd.notFound.contains(named))
                        notFound += NotFound(isCut ? href.left(SogoCut(href)) : href);
                    if (isCut || odd.notFound.contains(named) || odd.passedOver.contains(named))
                        kept.remove(match.captured(0));
                }
                sent.Body = kept.toUtf8();
            }
            HttpResponse response = server.Forward(sent);
            QString body = QString::fromUtf8(response.Body);
            body.replace(QRegularExpression("(</([A-Za-z]+:)?multistatus>)"), notFound + "\\1");
            for (const QRegularExpressionMatch& match : kHRef.globalMatch(QString(body)))
                body.replace(match.captured(0), "<href>" + UnescapedXml(match.captured(2)) + "</href>");
            response.Body = body.toUtf8();
            tamper(sent, response);
            return response;
        };
    }

    /// The hrefs of the multigets, and the targets of the other requests about events and cards, as sent.
    QStringList SentHRefs() const
    {
        QStringList hrefs;
        for (const HttpRequest& request : proxy.Requests()) {
            if (request.Text().contains("multiget"))
                hrefs += HRefsIn(request.Text());
            else if (request.Target.endsWith(".ics") || request.Target.endsWith(".vcf"))
                hrefs += request.Target;
        }
        return hrefs;
    }

    /// The GETs of the events or cards of these names.
    qsizetype Gets(const QSet<QString>& names) const
    {
        return std::ranges::count_if(Requests("GET"), [&](const HttpRequest& request) {
            return names.contains(QUrl::fromPercentEncoding(request.Path().section(u'/', -1).toUtf8()));
        });
    }

    /// What another client writes under these names, sent percent-encoded: each is its own subject, from 5 March on,
    /// one a day at 10:00 here.
    void PutNamed(const QStringList& names, const QString& calendarPath = {}, int firstDay = 5)
    {
        for (qsizetype day = 0; day < names.size(); ++day)
            PutEvent(
                names[day],
                QString("DTSTART:202403%1T090000Z\nSUMMARY:%2").arg(firstDay + day, 2, 10, QChar(u'0')).arg(names[day]),
                calendarPath);
    }
    void PutEvent(const QString& name, const QString& lines, const QString& calendarPath = {})
    {
        server.Put((calendarPath.isEmpty() ? server.CalendarPath() : calendarPath) + QUrl::toPercentEncoding(name),
                   EventResource(UidOf(name), lines));
    }

    static QString UidOf(const QString& name) { return QString::number(qHash(name), 16); }

    static QStringList Told(const AllSyncResults& results)
    {
        QStringList told;
        for (const SyncResultError& message : results.AllMessages())
            told += message.ErrorMessage;
        return told;
    }

    static QString NotGiven(const QString& name, int status)
    {
        return QString(
                   "The server lists an event, \"%1\", but does not give it when asked for it (status %2), so it is "
                   "not shown here. It is asked for again once it changes on the server.")
            .arg(name)
            .arg(status);
    }

    /// Of an event whose earlier version is shown.
    static QString ChangeNotGiven(const QString& name, int status)
    {
        return QString("The server lists a new version of the event \"%1\", but does not give it when asked for it "
                       "(status %2), so the version shown here is an earlier one. It is asked for again once it "
                       "changes on the server.")
            .arg(name)
            .arg(status);
    }

    static QString NotRead(const QString& name, int times)
    {
        return QString("The server lists an event, \"%1\", but has failed to give it at %2 synchronisations in a row, "
                       "so it is not shown here yet. It is asked for again at each synchronisation.")
            .arg(name)
            .arg(times);
    }

    /// Of an event whose earlier version is shown.
    static QString ChangeNotRead(const QString& name, int times)
    {
        return QString("The server lists a new version of the event \"%1\", but has failed to give it at %2 "
                       "synchronisations in a row, so the version shown here is an earlier one. It is asked for again "
                       "at each synchronisation.")
            .arg(name)
            .arg(times);
    }

    /// One whose server gives no sync token, so that its collection tag stands for one. Its path.
    QString MakeCalendarWithoutTokens(const QString& name)
    {
        tamper = [name](const HttpRequest& request, HttpResponse& response) {
            if (request.Path().contains(u'/' + name + u'/'))
                response.Body = QString::fromUtf8(response.Body)
                                    .replace(QRegularExpression("<sync-token>[^<]*</sync-token>"), "<sync-token />")
                                    .toUtf8();
        };
        return server.MakeCalendar(name);
    }

    /// Whether the last listing of changes was asked for since a token, rather than from the start.
    bool ListedSinceAToken() const
    {
        static const QRegularExpression token("<([\\w-]+:)?sync-token>[^<]+</");
        const std::vector<HttpRequest> listings = Requests("sync-collection");
        return !listings.empty() && listings.back().Text().contains(token);
    }
};

TEST_F(SogoAnswers, ShowsEventsWhoseNamesNeedEscapingAndChangesThemInPlace)
{
    PutNamed({"amp&er.ics", "umlaut-ä.ics", "50%+ off.ics", "plain.ics"});
    Connect();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 amp&er.ics", "2024-03-06 10:00 umlaut-ä.ics",
                                     "2024-03-07 10:00 50%+ off.ics", "2024-03-08 10:00 plain.ics"));

    device.Save(Renamed(device.StartingAt("2024-03-05 10:00"), "Renamed here"));
    device.Save(Renamed(device.StartingAt("2024-03-06 10:00"), "Also renamed here"));
    device.Sync();
    EXPECT_EQ(server.List(server.CalendarPath()).size(), 4);
    EXPECT_THAT(LinesOf(server.Get(server.CalendarPath() + "amp%26er.ics")), testing::Contains("SUMMARY:Renamed here"));

    // Listed unescaped once more, they are still the events stored.
    server.Put(server.CalendarPath() + "50%25%2B%20off.ics",
               EventResource(UidOf("50%+ off.ics"), "DTSTART:20240307T090000Z\nSUMMARY:Changed elsewhere"));
    server.Delete(server.CalendarPath() + "plain.ics");
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Renamed here", "2024-03-06 10:00 Also renamed here",
                                     "2024-03-07 10:00 Changed elsewhere"));

    const QStringList sent = SentHRefs();
    EXPECT_THAT(sent, testing::Contains(server.CalendarPath() + "umlaut-%C3%A4.ics"));
    EXPECT_THAT(sent, testing::Contains(server.CalendarPath() + "50%25%2B%20off.ics"));
    for (const QString& href : sent)
        EXPECT_FALSE(IsRaw(href)) << href.toStdString();
}

TEST_F(SogoAnswers, ReadsAloneWhatAMultigetPassesOverAndTellsOnceOfWhatItCannotRead)
{
    struct Case
    {
        const char* name;
        bool isCalledNotFound;
        std::optional<HttpResponse> alone;
        bool isShown;
    };
    const Case cases[] = {
        {"alone.ics", false, std::nullopt, true},
        {"not-found.ics", true, std::nullopt, true},
        {"refused.ics", false, HttpResponse::Text("", 403), false},
        {"refused-not-found.ics", true, HttpResponse::Text("", 400), false},
        // Some servers answer so for an href in another form than their own: it lasts like any other refusal.
        {"gone.ics", false, HttpResponse::Text("", 404), false},
        {"gone-not-found.ics", true, HttpResponse::Text("", 410), false},
    };
    Odd odd;
    QStringList names, shown;
    for (const Case& row : cases) {
        (row.isCalledNotFound ? odd.notFound : odd.passedOver) += row.name;
        if (row.alone)
            odd.alone.insert(row.name, *row.alone);
        names += row.name;
        if (row.isShown)
            shown += QString("2024-03-%1 10:00 %2").arg(5 + names.size() - 1, 2, 10, QChar(u'0')).arg(row.name);
    }
    odd.passedOver += "unanswered.ics";
    names += {"unanswered.ics", "plain.ics"};
    PutNamed(names);
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials());

    // Without an answer, or with one that passes, the event is asked for again at the next synchronisation, and the
    // others are shown meanwhile. What cannot be had is told of once.
    QStringList told;
    const QStringList others = shown + QStringList{"2024-03-12 10:00 plain.ics"};
    for (const HttpResponse& passing : {HttpResponse::Drop(), HttpResponse::Text("", 408), HttpResponse::Text("", 429),
                                        HttpResponse::Text("", 500), HttpResponse::Text("", 503)}) {
        Odd failing = odd;
        failing.alone.insert("unanswered.ics", passing);
        AnswerAsSogo(failing);
        proxy.ClearRequests();
        const AllSyncResults results = device.TrySync();
        EXPECT_THAT(ErrorsOf(results), IsEmpty()) << passing.Status;
        EXPECT_GE(Gets({"unanswered.ics"}), 1) << passing.Status;
        EXPECT_THAT(March(), testing::ElementsAreArray(others)) << passing.Status;
        told += Told(results);
    }
    EXPECT_THAT(told, testing::UnorderedElementsAre(NotGiven("refused.ics", 403),
                                                    NotGiven("refused-not-found.ics", 400), NotGiven("gone.ics", 404),
                                                    NotGiven("gone-not-found.ics", 410), NotRead("unanswered.ics", 3)));

    AnswerAsSogo(odd);
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    shown += {"2024-03-11 10:00 unanswered.ics", "2024-03-12 10:00 plain.ics"};
    EXPECT_THAT(March(), testing::ElementsAreArray(shown));

    proxy.ClearRequests();
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    EXPECT_TRUE(Requests("GET").empty());

    AnswerAsSogo({.passedOver = odd.passedOver, .notFound = odd.notFound});
    PutEvent("refused.ics", "DTSTART:20240306T090000Z\nSUMMARY:Given now");
    device.Sync();
    EXPECT_THAT(March(), testing::Contains("2024-03-06 10:00 Given now"));
}

TEST_F(SogoAnswers, TellsOfARefusedEventOnceHoweverOftenItsCalendarIsComparedWithTheServer)
{
    // "Tags" knows no sync tokens, so each change of its collection tag compares it with the server; "Home" is
    // compared once a day.
    const QString tags = MakeCalendarWithoutTokens("Tags");
    const QSet<QString> refused{"refused-home.ics", "refused-tags.ics"};
    Odd odd{.passedOver = refused};
    for (const QString& name : refused)
        odd.alone.insert(name, HttpResponse::Text("", 403));
    AnswerAsSogo(odd);
    PutNamed({"refused-home.ics", "plain-home.ics"});
    PutNamed({"refused-tags.ics", "plain-tags.ics"}, tags, 7);
    Connect();
    EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 plain-home.ics", "2024-03-08 10:00 plain-tags.ics"));

    const std::pair<const char*, std::function<void()>> comparisons[] = {
        {"the collection tag changes",
         [&] { PutEvent("plain-tags.ics", "DTSTART:20240308T090000Z\nSUMMARY:New tag", tags); }},
        {"a day passes", [&] { clock.Advance(TimeSpan::FromDays(1)); }},
        {"both",
         [&] {
             clock.Advance(TimeSpan::FromDays(1));
             PutEvent("plain-tags.ics", "DTSTART:20240308T090000Z\nSUMMARY:Newer tag", tags);
         }},
    };
    for (const auto& [comparison, cause] : comparisons) {
        cause();
        proxy.ClearRequests();
        EXPECT_THAT(Told(device.Sync()), IsEmpty()) << comparison;
        EXPECT_EQ(Gets(refused), 0) << comparison;
    }

    // Changed, it is asked for again, and told of again while it is still refused.
    PutEvent("refused-home.ics", "DTSTART:20240305T090000Z\nSUMMARY:Changed");
    PutEvent("refused-tags.ics", "DTSTART:20240307T090000Z\nSUMMARY:Changed", tags);
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_THAT(Told(device.Sync()),
                testing::UnorderedElementsAre(NotGiven("refused-home.ics", 403), NotGiven("refused-tags.ics", 403)));
    clock.Advance(TimeSpan::FromDays(1));
    PutEvent("plain-tags.ics", "DTSTART:20240308T090000Z\nSUMMARY:Newest tag", tags);
    EXPECT_THAT(Told(device.Sync()), IsEmpty());

    AnswerAsSogo();
    PutEvent("refused-home.ics", "DTSTART:20240305T090000Z\nSUMMARY:Given now");
    PutEvent("refused-tags.ics", "DTSTART:20240307T090000Z\nSUMMARY:Given too", tags);
    device.Sync();
    const QStringList given{"2024-03-05 10:00 Given now", "2024-03-06 10:00 plain-home.ics",
                            "2024-03-07 10:00 Given too", "2024-03-08 10:00 Newest tag"};
    EXPECT_EQ(March(), given);

    // Refused in a new version, they are told of as their earlier versions, which stay shown.
    AnswerAsSogo(odd);
    PutEvent("refused-home.ics", "DTSTART:20240305T090000Z\nSUMMARY:Refused again");
    PutEvent("refused-tags.ics", "DTSTART:20240307T090000Z\nSUMMARY:Refused again", tags);
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_THAT(Told(device.Sync()), testing::UnorderedElementsAre(ChangeNotGiven("refused-home.ics", 403),
                                                                   ChangeNotGiven("refused-tags.ics", 403)));
    EXPECT_EQ(March(), given);
}

TEST_F(SogoAnswers, TellsOfARefusedEventOnceAlsoWhenARefusedTokenBreaksOffTheSynchronisation)
{
    AnswerAsSogo({.passedOver = {"refused.ics"}, .alone = {{"refused.ics", HttpResponse::Text("", 403)}}});
    PutNamed({"refused.ics", "plain.ics"});
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials());
    EXPECT_THAT(Told(device.Sync()), ElementsAre(NotGiven("refused.ics", 403)));

    // The server forgets the token, and its listing from the start fails once.
    static const QRegularExpression token("<([\\w-]+:)?sync-token>[^<]+</");
    std::atomic<bool> failsListing = true;
    tamper = [&](const HttpRequest& request, HttpResponse& response) {
        if (!request.Text().contains("sync-collection"))
            return;
        if (request.Text().contains(token))
            response = HttpResponse::Xml(R"(<error xmlns="DAV:"><valid-sync-token/></error>)", 403);
        else if (failsListing)
            response = HttpResponse::Text("", 503);
    };
    EXPECT_TRUE(device.TrySync().HasErrors());
    failsListing = false;
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 plain.ics"));
}

TEST_F(SogoAnswers, TellsOnceOfAnEventThatKeepsFailingInPassingWhileTheRestStaysIncremental)
{
    // "Tags" knows no sync tokens, so its collection tag stands for one.
    const QString tags = MakeCalendarWithoutTokens("Tags");
    const auto failing = [&](const HttpResponse& answer) {
        AnswerAsSogo({.passedOver = {"failing.ics", "failing-tags.ics"},
                      .alone = {{"failing.ics", answer}, {"failing-tags.ics", answer}}});
    };
    failing(HttpResponse::Text("", 503));
    PutNamed({"failing.ics", "plain.ics"});
    PutNamed({"failing-tags.ics", "plain-tags.ics"}, tags, 7);
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials());

    // Each synchronisation asks for them alone, and for nothing else that it has already received.
    const QStringList plain{"2024-03-06 10:00 plain.ics", "2024-03-08 10:00 plain-tags.ics"};
    for (const int times : {1, 2, 3, 4}) {
        proxy.ClearRequests();
        const AllSyncResults results = device.Sync();
        if (times == 3)
            EXPECT_THAT(Told(results),
                        testing::UnorderedElementsAre(NotRead("failing.ics", 3), NotRead("failing-tags.ics", 3)));
        else
            EXPECT_THAT(Told(results), IsEmpty()) << times;
        EXPECT_EQ(March(), plain) << times;
        EXPECT_EQ(Gets({"failing.ics"}), 1) << times;
        EXPECT_EQ(Gets({"failing-tags.ics"}), 1) << times;
        if (times > 1) {
            EXPECT_TRUE(ListedSinceAToken()) << times;
            EXPECT_THAT(Requests("calendar-multiget"), IsEmpty()) << times;
            EXPECT_THAT(Requests("calendar-query"), IsEmpty()) << times;
        }
    }

    // Given at last, they are shown and no longer asked for.
    AnswerAsSogo({.passedOver = {"failing.ics", "failing-tags.ics"}});
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 failing.ics", "2024-03-06 10:00 plain.ics",
                                     "2024-03-07 10:00 failing-tags.ics", "2024-03-08 10:00 plain-tags.ics"));
    proxy.ClearRequests();
    device.Sync();
    EXPECT_EQ(Gets({"failing.ics", "failing-tags.ics"}), 0);

    // Changed and failing again, they are told of a day after their first failure, at the second synchronisation,
    // as their earlier versions, which stay shown.
    failing(HttpResponse::Drop());
    PutEvent("failing.ics", "DTSTART:20240305T090000Z\nSUMMARY:Changed");
    PutEvent("failing-tags.ics", "DTSTART:20240307T090000Z\nSUMMARY:Changed", tags);
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_THAT(Told(device.Sync()),
                testing::UnorderedElementsAre(ChangeNotRead("failing.ics", 2), ChangeNotRead("failing-tags.ics", 2)));
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 failing.ics", "2024-03-06 10:00 plain.ics",
                                     "2024-03-07 10:00 failing-tags.ics", "2024-03-08 10:00 plain-tags.ics"));

    // Deleted on the server, they are forgotten.
    server.Delete(server.CalendarPath() + "failing.ics");
    server.Delete(tags + "failing-tags.ics");
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    proxy.ClearRequests();
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    EXPECT_EQ(Gets({"failing.ics", "failing-tags.ics"}), 0);
    EXPECT_EQ(March(), plain);
}

TEST_F(SogoAnswers, TellsNothingOfAnEventDeletedBetweenTheListingAndItsFetch)
{
    // Another client deletes the event just after the server has listed it; a GET of it then answers so.
    QString deleting;
    std::mutex mutex;
    tamper = [&](const HttpRequest& request, HttpResponse&) {
        const std::scoped_lock lock(mutex);
        if (!deleting.isEmpty() && request.Text().contains("sync-collection"))
            server.Delete(server.CalendarPath() + std::exchange(deleting, {}));
    };
    const auto deleteOnceListed = [&](const QString& name) {
        const std::scoped_lock lock(mutex);
        deleting = name;
    };
    PutNamed({"plain.ics"}, {}, 6);
    Connect();

    for (const int status : {404, 410}) {
        SCOPED_TRACE(status);
        const QString name = QString("new-%1.ics").arg(status);
        const QString changed = QString("changed-%1.ics").arg(status);
        Odd odd;
        if (status == 410)
            odd.alone = {{name, HttpResponse::Text("", 410)}, {changed, HttpResponse::Text("", 410)}};
        AnswerAsSogo(odd);

        // One that was never received,
        PutNamed({name});
        deleteOnceListed(name);
        AllSyncResults results = device.Sync();
        EXPECT_THAT(Told(results), IsEmpty());
        EXPECT_THAT(ErrorsOf(results), IsEmpty());
        EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 plain.ics"));

        // and one received before and changed elsewhere since, which goes here as well.
        PutNamed({changed}, {}, 7);
        device.Sync();
        PutEvent(changed, "DTSTART:20240307T090000Z\nSUMMARY:Changed elsewhere");
        deleteOnceListed(changed);
        results = device.Sync();
        EXPECT_THAT(Told(results), IsEmpty());
        EXPECT_THAT(ErrorsOf(results), IsEmpty());
        EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 plain.ics"));

        EXPECT_THAT(Told(device.Sync()), IsEmpty());
        EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 plain.ics"));
    }
}

/// A server that lists hrefs percent-encoded, as Radicale does, but refuses to give one event.
using RefusingServer = CalDavFixture<Radicale>;

TEST_F(RefusingServer, RemembersARefusedEventWhoseNameHoldsAPercentSignAsItIs)
{
    const QString encoded = QUrl::toPercentEncoding("refused-%41.ics");
    server.Put(server.CalendarPath() + encoded, EventResource("refused", "DTSTART:20240305T090000Z\nSUMMARY:Refused"));
    Put("plain", "DTSTART:20240306T090000Z\nSUMMARY:Plain");
    intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Method == "GET" && request.Target.endsWith(encoded))
            return HttpResponse::Text("", 403);
        if (!request.Text().contains("multiget"))
            return std::nullopt;
        // A multiget passes over it.
        HttpRequest sent = request;
        QString kept = request.Text();
        for (const QRegularExpressionMatch& match : kHRef.globalMatch(request.Text())) {
            if (match.captured(2).endsWith(encoded))
                kept.remove(match.captured(0));
        }
        sent.Body = kept.toUtf8();
        return server.Forward(sent);
    };
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials());
    EXPECT_THAT(SogoAnswers::Told(device.Sync()), ElementsAre(SogoAnswers::NotGiven("refused-%41.ics", 403)));
    EXPECT_THAT(March(), ElementsAre("2024-03-06 10:00 Plain"));

    // A day later the calendar is compared with the server's listing, which names the same version again.
    clock.Advance(TimeSpan::FromDays(1));
    proxy.ClearRequests();
    EXPECT_THAT(SogoAnswers::Told(device.Sync()), IsEmpty());
    EXPECT_TRUE(Requests("GET").empty());
}

TEST_F(SogoAnswers, FindsCalendarsAndAddressBooksWhoseNamesNeedEscaping)
{
    const QString work = server.MakeCalendar("Work #2 & 50%");
    PutNamed({"at-work.ics"}, work);
    const QString book = server.MakeAddressbook("People #1 & ä");
    const auto putCard = [&](const QString& name, const QString& birthday) {
        server.Put(book + name + ".vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + name + "\r\nFN:" + name +
                                             "\r\nN:;;;;\r\nBDAY:" + birthday + "\r\nEND:VCARD\r\n");
    };
    putCard("Anna", "1988-03-06");
    putCard("Ben", "1990-03-07");
    // A card that the server refuses for good is not asked for again until it changes; one that it fails to give in
    // passing keeps the address book's token, so that it is.
    AnswerAsSogo({.passedOver = {"Ben.vcf"}, .alone = {{"Ben.vcf", HttpResponse::Text("", 403)}}});
    device.Home.SetDeploymentSetting("CalDav/ICloudUrl", proxy.Url());
    device.Home.SetDeploymentSetting("CalDav/ICloudContactsUrl", proxy.Url());
    Connect(AccountType::iCloud);
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 at-work.ics", "2024-03-06 00:00 🎂 Anna (36)"));

    proxy.ClearRequests();
    device.Sync();
    EXPECT_EQ(Gets({"Ben.vcf"}), 0);

    putCard("Ben", "1990-03-08");
    AnswerAsSogo({.passedOver = {"Ben.vcf"}, .alone = {{"Ben.vcf", HttpResponse::Text("", 503)}}});
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 at-work.ics", "2024-03-06 00:00 🎂 Anna (36)"));
    AnswerAsSogo();
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 at-work.ics", "2024-03-06 00:00 🎂 Anna (36)",
                                     "2024-03-08 00:00 🎂 Ben (34)"));
    for (const QString& href : SentHRefs())
        EXPECT_FALSE(IsRaw(href)) << href.toStdString();
}

} // namespace
} // namespace Brevant
