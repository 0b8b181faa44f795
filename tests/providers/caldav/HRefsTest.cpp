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

QStringList HRefsIn(const QString& xml)
{
    QStringList hrefs;
    for (const QRegularExpressionMatch& match : kHRef.globalMatch(xml))
        hrefs += DecodedXml(match.captured(2));
    return hrefs;
}

/// Radicale behind a proxy that answers as SOGo does: its reports list hrefs unescaped, and a multiget answers nothing
/// at all for an href that is sent in that form.
struct SogoAnswers : CalDavFixture<Radicale>
{
    SogoAnswers() { AnswerAsSogo(); }

    /// Besides, every multiget passes over the events of these names (the last segments of their paths), and a GET of
    /// one of those named in `refusedAlone` is answered so instead of with the event.
    void AnswerAsSogo(const QSet<QString>& passedOver = {}, const QHash<QString, HttpResponse>& refusedAlone = {})
    {
        intercept = [this, passedOver, refusedAlone](const HttpRequest& request) -> std::optional<HttpResponse> {
            const QString name = request.Path().section(u'/', -1);
            if (request.Method == "GET" && refusedAlone.contains(name))
                return refusedAlone.value(name);
            if (request.Method != "REPORT")
                return std::nullopt;
            HttpRequest sent = request;
            if (request.Text().contains("calendar-multiget")) {
                QString kept = request.Text();
                for (const QRegularExpressionMatch& match : kHRef.globalMatch(request.Text())) {
                    const QString href = DecodedXml(match.captured(2));
                    if (IsRaw(href) || passedOver.contains(QUrl::fromPercentEncoding(href.toUtf8()).section(u'/', -1)))
                        kept.remove(match.captured(0));
                }
                sent.Body = kept.toUtf8();
            }
            HttpResponse response = server.Forward(sent);
            QString body = QString::fromUtf8(response.Body);
            for (const QRegularExpressionMatch& match : kHRef.globalMatch(QString::fromUtf8(response.Body)))
                body.replace(match.captured(0), "<href>" + UnescapedXml(match.captured(2)) + "</href>");
            response.Body = body.toUtf8();
            return response;
        };
    }

    /// The hrefs of the multigets, and the targets of the other requests about events, as sent.
    QStringList SentHRefs() const
    {
        QStringList hrefs;
        for (const HttpRequest& request : proxy.Requests()) {
            if (request.Text().contains("calendar-multiget"))
                hrefs += HRefsIn(request.Text());
            else if (request.Target.endsWith(".ics"))
                hrefs += request.Target;
        }
        return hrefs;
    }

    /// What another client writes under these names, sent percent-encoded: each is its own subject, from 5 March on,
    /// one a day at 10:00 here.
    void PutNamed(const QStringList& names)
    {
        for (qsizetype day = 0; day < names.size(); ++day) {
            const QString& name = names[day];
            server.Put(server.CalendarPath() + QUrl::toPercentEncoding(name),
                       EventResource(
                           UidOf(name),
                           QString("DTSTART:202403%1T090000Z\nSUMMARY:%2").arg(5 + day, 2, 10, QChar(u'0')).arg(name)));
        }
    }

    static QString UidOf(const QString& name) { return QString::number(qHash(name), 16); }

    QStringList Told(const AllSyncResults& results) const
    {
        QStringList told;
        for (const SyncResultError& message : results.AllMessages())
            told += message.ErrorMessage;
        return told;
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
    const QSet<QString> passedOver{"alone.ics", "refused.ics", "unanswered.ics"};
    AnswerAsSogo(passedOver, {{"refused.ics", HttpResponse::Text("", 403)}, {"unanswered.ics", HttpResponse::Drop()}});
    PutNamed({"alone.ics", "refused.ics", "unanswered.ics", "plain.ics"});
    device.Connect(std::make_shared<CalDavAccountFactory>(AccountType::CalDAV), Credentials());

    // Without an answer nothing is known of the event: the receive stops, to ask again.
    EXPECT_THAT(ErrorsOf(device.TrySync()), testing::Not(IsEmpty()));
    EXPECT_THAT(March(), IsEmpty());

    AnswerAsSogo(passedOver, {{"refused.ics", HttpResponse::Text("", 403)}});
    const AllSyncResults second = device.Sync();
    EXPECT_THAT(Told(second),
                ElementsAre("The server lists an event, \"refused.ics\", but does not give it when asked for "
                            "it (status 403), so it is not shown here. It is asked for again once it "
                            "changes on the server."));
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 alone.ics", "2024-03-07 10:00 unanswered.ics",
                                     "2024-03-08 10:00 plain.ics"));

    proxy.ClearRequests();
    EXPECT_THAT(Told(device.Sync()), IsEmpty());
    EXPECT_TRUE(Requests("GET").empty());

    AnswerAsSogo(passedOver);
    server.Put(server.CalendarPath() + "refused.ics",
               EventResource(UidOf("refused.ics"), "DTSTART:20240306T090000Z\nSUMMARY:Given now"));
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 alone.ics", "2024-03-06 10:00 Given now",
                                     "2024-03-07 10:00 unanswered.ics", "2024-03-08 10:00 plain.ics"));
}

} // namespace
} // namespace Brevant
