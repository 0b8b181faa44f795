/*
 * Runs a subscribed calendar feed from the HTTP answer to the rows of the agenda, on a device
 * whose clock and time zone are fixed. A test fills the shared answer, connects, synchronises and
 * then compares agenda lines, change counts, messages or table rows. The server hands out whatever
 * the answer holds at the time of a request, so it has to be set before the synchronisation that
 * is to read it. Many tests then move the clock on, because series that repeat within a day keep a
 * limited number of starts around today and have to tell once what was cut.
 */
#include "providers/webcal/WebCalAccount.h"

#include "accounts/AccountExceptions.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/LocalSettings.h"
#include "common/text/Localizer.h"
#include "model/recurrence/RecurrenceRuleIterator.h"
#include "providers/webcal/WebCalApi.h"
#include "store/Transaction.h"
#include "store/UnitOfWork.h"
#include "store/sqlite/Connection.h"
#include "support/base/Testing.h"
#include "support/device/Device.h"
#include "support/http/LoopbackServer.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <condition_variable>
#include <future>
#include <mutex>

namespace Brevant {
namespace {

using testing::ElementsAre;

/// Each block's lines are parted by "|".
HttpResponse Feed(const QStringList& blocks, const QString& heading = {})
{
    // Without a heading an empty line follows BEGIN:VCALENDAR, so the parser has to pass over one
    // in most of these feeds. A heading goes in at calendar level, as a property or a whole
    // VTIMEZONE.
    QString text = "BEGIN:VCALENDAR|" + heading + '|';
    // DTSTAMP gets a new UUID on every call, so two answers made of the same blocks differ in
    // their text. A count of "0,0,0" for the second one therefore has to come from comparing the
    // events themselves, with DTSTAMP left out.
    for (const QString& block : blocks)
        text += "BEGIN:VEVENT|DTSTAMP:" + QUuid::createUuid().toString() + '|' + block + "|END:VEVENT|";
    // Every bar in the finished text becomes a line break, so no value in a block may hold a bar
    // of its own.
    return HttpResponse::Text(text.append("END:VCALENDAR|").replace(u'|', "\r\n"));
}

// The order of the members matters. The clock is set before the device is made, and the answer
// stands before the server, whose handler reads it, so that it is destroyed after the server.
struct WebCalAccountTest : testing::Test
{
    // Berlin is an hour ahead of UTC until 31 March 2024 and two hours from then on, so 09:00Z
    // shows as 10:00 in most of March and as 11:00 in summer.
    ScopedClock clock{"Europe/Berlin", "2024-03-01 12:00"};
    Device device;
    HttpResponse answer;
    LoopbackServer server{[this](const HttpRequest&) { return answer; }};

    // Connecting alone brings in no events. The first synchronisation afterwards counts the whole
    // feed as added, as with "1500,0,0" for the large feed.
    void Connect(const QString& address)
    {
        AccountSecurityInfo info;
        info.ServerUrl = address;
        device.Connect(std::make_shared<WebCalAccountFactory>(), info);
    }

    void Subscribe(const QStringList& blocks)
    {
        answer = Feed(blocks);
        // The upper-case scheme and the query go through the whole path here: the address must
        // still be recognised as a feed address and turned into one that the plain HTTP server
        // answers.
        Connect(server.Url("/feed.ics?key=1").replace("http", "WEBCAL"));
        device.Sync();
    }

    // The result reads "added,changed,deleted": "0,1,2" means nothing new, one event changed and
    // two gone.
    QString SyncTo(const QStringList& blocks)
    {
        answer = Feed(blocks);
        return CountsOf(device.Sync());
    }

    // The end of an agenda range is excluded: a day of starts every ten minutes gives 144 lines,
    // without the midnight that follows.
    QStringList March() { return device.Agenda("2024-03-01", "2024-04-01"); }

    // The summary stands last in these blocks so that a test can append to it: a + "2" makes the
    // title "A2", and a + "|STATUS:CANCELLED" adds another property.
    const QString a = "UID:a|DTSTART;VALUE=DATE:20240305|SUMMARY:A";
    const QString b = "UID:b|DTSTART:20240306T090000Z|DURATION:PT1H|SUMMARY:B";
    const QString series = "UID:s|DTSTART:20240310T090000Z|DURATION:PT1H|RRULE:FREQ=DAILY;COUNT=3|SUMMARY:S";
};

TEST_F(WebCalAccountTest, MirrorsTheFeedReadOnly)
{
    Subscribe({a, b, series});
    const IAppointment holiday = device.StartingAt("2024-03-05");
    EXPECT_TRUE(holiday.IsAllDay);
    EXPECT_EQ(holiday.Enabled, AppointmentSupportedType::None);
    EXPECT_EQ(holiday.ReadOnlyReason, "This calendar is read-only.");
    EXPECT_EQ(holiday.Calendar.Name, "Calendar");

    // Cleared so that the count below covers one synchronisation alone, which has to fetch the
    // feed with a single request.
    server.ClearRequests();
    // After a restart the feed can be compared only with what was stored, so "0,0,0" shows that
    // the stored events are enough to recognise it.
    device.Restart();
    EXPECT_EQ(SyncTo({a, b, series}), "0,0,0");
    EXPECT_EQ(server.Requests().size(), 1u);

    // The new title changes a. Cancelling b and leaving the series out of the feed both count as
    // deletions, which gives 0, 1 and 2.
    EXPECT_EQ(SyncTo({a + "2", b + "|STATUS:CANCELLED"}), "0,1,2");
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 A2"));

    // A complete calendar without events is a valid answer, not a failure. The name given by the
    // feed replaces the default "Calendar".
    answer = Feed({}, "X-WR-CALNAME:Holidays");
    device.Sync();
    EXPECT_EQ(device.Account().GetCalendars().at(0).Name, "Holidays");
}

TEST_F(WebCalAccountTest, TellsEachChangedEventOfALargeFeed)
{
    QStringList blocks;
    // The days run from 01 to 28, padded to two digits: event 777 falls on 1 + 777 % 28 = 22
    // March.
    for (int i = 0; i < 1500; ++i)
        blocks += QString("UID:e%1|DTSTART:202403%2T090000Z|DURATION:PT1H|SUMMARY:E%1")
                      .arg(i)
                      .arg(1 + i % 28, 2, 10, QChar('0'));
    answer = Feed(blocks);
    Connect(server.Url("/feed.ics"));
    EXPECT_EQ(CountsOf(device.Sync()), "1500,0,0");
    EXPECT_EQ(SyncTo(blocks), "0,0,0");

    // Neighbours at the start, one in the middle and the very last are changed, so a slip at
    // either end of the list, or between adjacent events, would alter the count of six.
    for (const int changed : {0, 1, 2, 3, 777, 1499})
        blocks[changed] += "|LOCATION:Elsewhere";
    EXPECT_EQ(SyncTo(blocks), "0,6,0");
    EXPECT_EQ(SyncTo(blocks), "0,0,0");
}

TEST_F(WebCalAccountTest, TellsBlocksOfOneUidOrOfNoneApart)
{
    // Two occurrences share a UID but have no series, two blocks have no UID at all, and two share
    // a UID without any SEQUENCE. The first four stay separate events; of the last pair the later
    // block wins, so "A" shows and "A0" does not.
    const QStringList others{"UID:alone|RECURRENCE-ID:20240320T090000Z|DTSTART:20240320T090000Z|SUMMARY:O1",
                             "UID:alone|RECURRENCE-ID:20240321T090000Z|DTSTART:20240321T090000Z|SUMMARY:O2",
                             "DTSTART:20240322T090000Z|SUMMARY:N1",
                             "DTSTART:20240322T090000Z|SUMMARY:N2",
                             a + "0",
                             a};
    // The moved occurrence comes before its series and the cancelled one after it, so they have to
    // be matched whatever their order in the feed. Of 10, 11 and 12 March only the 10th stays in
    // place.
    const QStringList changedSeries{"UID:s|RECURRENCE-ID:20240311T090000Z|DTSTART:20240315T090000Z|SUMMARY:Moved",
                                    series, "UID:s|RECURRENCE-ID:20240312T090000Z|STATUS:CANCELLED"};
    Subscribe(changedSeries + others);
    EXPECT_THAT(March(),
                ElementsAre("2024-03-05 00:00 A", "2024-03-10 10:00 S", "2024-03-15 10:00 Moved", "2024-03-20 10:00 O1",
                            "2024-03-21 10:00 O2", "2024-03-22 10:00 N1", "2024-03-22 10:00 N2"));
    // Blocks without a UID must be recognised again too, or each synchronisation would delete and
    // add them anew.
    EXPECT_EQ(SyncTo(changedSeries + others), "0,0,0");

    // A series and its exceptions count as one event: dropping the moved and the cancelled block
    // is a single change. The other events now come first, and their new places in the feed count
    // for nothing.
    EXPECT_EQ(SyncTo(others + QStringList(series)), "0,1,0");
    // Both days are back in the series, and the line that had moved to 15 March is gone.
    EXPECT_THAT(device.Agenda("2024-03-11", "2024-03-20"), ElementsAre("2024-03-11 10:00 S", "2024-03-12 10:00 S"));
}

TEST_F(WebCalAccountTest, ShowsOnceAtItsStartAnEventWhoseRuleIsEmptyOrEndsBeforeThen)
{
    // The rules here give no start at all: one is empty, and two end before the event begins, one
    // with a time and one with a date. The event's own start must still show.
    Subscribe({"UID:e|DTSTART:20240307T090000Z|RRULE:|SUMMARY:E",
               "UID:u|DTSTART:20240308T090000Z|RRULE:FREQ=DAILY;UNTIL=20240301T090000Z|SUMMARY:U",
               "UID:d|DTSTART;VALUE=DATE:20240309|RRULE:FREQ=WEEKLY;UNTIL=20240302|SUMMARY:D"});
    EXPECT_THAT(March(), ElementsAre("2024-03-07 10:00 E", "2024-03-08 10:00 U", "2024-03-09 00:00 D"));
    // An empty rule is dropped altogether, so the event is stored as a single one and not as a
    // series.
    EXPECT_EQ(device.StartingAt("2024-03-07 10:00").RecurrenceType, RecurrenceType::None);
}

TEST_F(WebCalAccountTest, KeepsTheStoredCopyOfWhatItCannotReadAndGoesOn)
{
    Subscribe({a, b});
    // a and b are now unreadable and keep their stored titles, c was never stored and so shows
    // nothing, and d is accepted as a whole day although it lacks VALUE=DATE. The interval of zero
    // in e must not raise an error.
    answer = Feed({a + "2|lost fold", b + "2|RRULE:FREQ=FORTNIGHTLY", "UID:c|DTSTART:soon",
                   "UID:d|DTSTART:20240307|SUMMARY:D", "UID:e|DTSTART:20240308|RRULE:FREQ=DAILY;INTERVAL=0"});
    EXPECT_THAT(ErrorsOf(device.TrySync()), ElementsAre("No ':' found in line: lost fold", "Unknown recurrence FREQ",
                                                        "Error parsing datetime string soon"));
    // The range ends before 8 March, so it leaves open how e shows.
    EXPECT_THAT(device.Agenda("2024-03-01", "2024-03-08"),
                ElementsAre("2024-03-05 00:00 A", "2024-03-06 10:00 B", "2024-03-07 00:00 D"));
}

TEST_F(WebCalAccountTest, ShowsAReceivedRuleAsTheWindowMovesOn)
{
    // BYDAY within a monthly rule means every Tuesday of the month, here 5, 12, 19 and 26 March.
    Subscribe({"UID:t|DTSTART:20240305T090000Z|DURATION:PT1H|RRULE:FREQ=MONTHLY;BYDAY=TU|SUMMARY:T"});
    EXPECT_THAT(March(),
                ElementsAre("2024-03-05 10:00 T", "2024-03-12 10:00 T", "2024-03-19 10:00 T", "2024-03-26 10:00 T"));
    const QStringList january{"2027-01-05 10:00 T", "2027-01-12 10:00 T", "2027-01-19 10:00 T", "2027-01-26 10:00 T"};
    // January 2027 lies beyond the window kept around March 2024, so there are no rows for it yet.
    EXPECT_THAT(device.Agenda("2027-01-01", "2027-02-01"), testing::IsEmpty());

    clock.Set(At("2025-06-01 12:00"));
    // The feed is the same, so nothing counts as changed. The rows for the longer window have to
    // come from the stored rule.
    EXPECT_EQ(CountsOf(device.Sync()), "0,0,0");
    EXPECT_EQ(device.Agenda("2027-01-01", "2027-02-01"), january);
    // Neither lost nor doubled where the window ended before.
    EXPECT_EQ(device.Agenda("2026-03-31", "2026-04-08"), (QStringList{"2026-03-31 11:00 T", "2026-04-07 11:00 T"}));
    // The application marks the rule as one it does not support, and yet the rows above are there:
    // expanding a series must not depend on this flag.
    EXPECT_FALSE(device.SeriesAt("2027-01-05 10:00").RecurrenceInfo->RecurrenceSupported);
}

TEST_F(WebCalAccountTest, ShowsASeriesWithinADayTodayAsTheDaysGoBy)
{
    // Every two hours and every ten minutes since last year: more starts in the kept range than a series keeps.
    Subscribe({"UID:w|DTSTART:20230101T000000Z|DURATION:PT10M|RRULE:FREQ=HOURLY;INTERVAL=2|SUMMARY:W",
               "UID:t|DTSTART:20230101T000000Z|DURATION:PT5M|RRULE:FREQ=MINUTELY;INTERVAL=10|SUMMARY:T"});
    // Each call opens its own unit of work and so reads what is committed at that moment. It
    // counts the rows of every series in the database together.
    const auto rows = [] {
        return UnitOfWork("Test").DbConnection().Column<qint64>("SELECT COUNT(*) FROM CIExpanded_data").at(0);
    };
    // Counts the lines of one calendar day. The space before the subject keeps the filter to the
    // title part of a line.
    const auto on = [&](DateTime date, const char* subject) {
        const QByteArray from = date.ToString("yyyy-MM-dd").toUtf8();
        const QByteArray to = date.AddDays(1).ToString("yyyy-MM-dd").toUtf8();
        return device.Agenda(from, to).filter(subject).size();
    };
    // Every two hours gives 12 starts a day and every ten minutes gives 144. The 2,016 starts that
    // a series keeps thus last W for 168 days, but T for only 14.
    EXPECT_EQ(on(At("2024-03-01"), " W"), 12);
    EXPECT_EQ(on(At("2024-03-01"), " T"), 144);
    EXPECT_EQ(rows(), 2 * 2'016);

    // A profile of an earlier version, which kept other starts and never made them anew, does so at its first
    // synchronisation.
    clock.Set(At("2024-03-20 12:00"));
    LocalSettings::ClearSetting("SeriesWithinADayRenewed");
    // Making rows anew is not a change of any event, so the counts stay at zero although the rows
    // are replaced.
    EXPECT_EQ(CountsOf(device.Sync()), "0,0,0");
    EXPECT_EQ(on(At("2024-03-20"), " T"), 144);

    // Left open without synchronising, the application makes them anew as each day begins, and says so.
    UpdateRange announced;
    const EventSubscription listening =
        device.GetModel().ModelUpdated.Subscribe([&](const UpdateRange& range) { announced.Merge(range); });
    // The two midnights lie a week apart, the first a week after the last synchronisation, so the
    // rows must move on from one new day to the next without any fetch.
    for (const char* today : {"2024-03-27 00:00", "2024-04-03 00:00"}) {
        clock.Set(At(today));
        EXPECT_TRUE(device.GetModel().FollowNewDay());
        EXPECT_TRUE(announced.IsUpdated(At(today), At(today).AddDays(1))) << today;
        EXPECT_EQ(on(At(today), " T"), 144) << today;
        // Emptied so that the next day has to be announced by itself, and so that the call after
        // the loop can be seen to announce nothing.
        announced = {};
    }
    // The day was already followed in the loop, so a second call on the same date does no work and
    // returns false.
    EXPECT_FALSE(device.GetModel().FollowNewDay());
    EXPECT_TRUE(announced.IsNone());

    // The feed stays as it was, and days and months later both still show that day, though the ten minutes last for
    // two weeks.
    for (const char* today : {"2024-04-08 12:00", "2024-07-15 12:00", "2025-01-10 12:00", "2026-02-20 12:00"}) {
        clock.Set(At(today));
        EXPECT_EQ(CountsOf(device.Sync()), "0,0,0");
        EXPECT_EQ(on(At(today).Date(), " W"), 12) << today;
        EXPECT_EQ(on(At(today).Date(), " T"), 144) << today;
        EXPECT_EQ(rows(), 2 * 2'016) << today;
    }
}

/// "2024-03-01 09:00" as a local time of iCalendar text.
QString AsInFeed(QString minute)
{
    // The parameter is a copy because it is edited in place: "2024-03-01 09:00" becomes
    // "20240301T0900", and the seconds make it "20240301T090000".
    return minute.remove(u'-').remove(u':').replace(u' ', u'T') + "00";
}

/// Every ten minutes for four weeks by Berlin's clock, six occurrences moved by another program and one start
/// excluded: the starts kept, those nearest today, move on every day, and the moved occurrences stay where they are.
const struct MovedOccurrence
{
    const char* Subject;
    // The start that the rule gives, sent as RECURRENCE-ID. It has to fall on one of the
    // ten-minute starts, or it would name no occurrence.
    const char* Slot;
    // Where the occurrence goes. Those at five past stand where the rule never puts a start;
    // "Three hours later" lands on 16:00, beside the series' own line at that time.
    const char* Start;
} kMoved[] = {
    {"Two days on", "2024-03-01 09:00", "2024-03-03 09:05"},
    {"Five days on", "2024-03-01 10:00", "2024-03-06 10:05"},
    {"Nineteen days on", "2024-03-03 11:00", "2024-03-20 11:05"},
    {"Four days back", "2024-03-04 12:00", "2024-02-26 12:05"},
    {"Three hours later", "2024-03-01 13:00", "2024-03-01 16:00"},
    {"Into tomorrow", "2024-03-21 14:00", "2024-03-02 14:05"},
};

/// That series' blocks: the series first, then its moved occurrences in the order above.
QStringList TenMinuteFeed(const QString& subject = "T")
{
    // The feed carries no VTIMEZONE, so Europe/Berlin has to be known by its name. Tests edit
    // these blocks by index: 0 is the series and 1 to 6 are the moved occurrences.
    QStringList feed{"UID:t|DTSTART;TZID=Europe/Berlin:20240202T000000|DURATION:PT5M|RRULE:FREQ=MINUTELY;INTERVAL=10|"
                     "EXDATE;TZID=Europe/Berlin:20240315T150000|SUMMARY:" +
                     subject};
    for (const MovedOccurrence& occurrence : kMoved)
        feed += QString("UID:t|RECURRENCE-ID;TZID=Europe/Berlin:%1|DTSTART;TZID=Europe/Berlin:%2|DURATION:PT5M|"
                        "SUMMARY:%3")
                    .arg(AsInFeed(occurrence.Slot), AsInFeed(occurrence.Start), occurrence.Subject);
    return feed;
}

/// How the days go by for the application: a synchronisation on each, or a new day in the open window.
enum class DaysGoBy { BySynchronising, InTheOpenApplication };

// Adds only the parameter, so that one test body runs over both roads with the same fixture.
struct SeriesWithinADayDayByDay : WebCalAccountTest, testing::WithParamInterface<DaysGoBy>
{
};

// Walks from 1 to 22 March, past every slot and target of the moved occurrences. Each day the kept
// starts shift, which may bring a slot in or leave it behind, and neither may bring back the
// original start or lose the moved one.
TEST_P(SeriesWithinADayDayByDay, ShowsEachMovedOccurrenceWhereItWasMovedOnEveryDay)
{
    // What comes to tell the user, by either road.
    const QString cut = Localizer::GetString("SeriesCut", QString::number(kMaxSubDailyRuleStarts), "\"T\"");
    int cutTold = 0;
    const auto hear = [&](const AllSyncResults& results) {
        for (const SyncResultError& message : results.AllMessages())
            cutTold += int(message.ErrorMessage == cut);
    };
    const EventSubscription listening = device.GetModel().NewDayMessages.Subscribe(hear);
    answer = Feed(TenMinuteFeed());
    Connect(server.Url("/feed.ics"));
    hear(device.Sync());

    QStringList failed;
    for (int day = 0; day < 22; ++day) {
        const DateTime today = At("2024-03-01").AddDays(day);
        // Day 0 is the synchronisation after connecting. Later days begin at noon with a
        // synchronisation, or at midnight with the open application following the new day.
        if (day > 0 && GetParam() == DaysGoBy::BySynchronising) {
            clock.Set(today.AddHours(12));
            EXPECT_EQ(CountsOf(device.Sync()), "0,0,0");
        } else if (day > 0) {
            clock.Set(today);
            EXPECT_TRUE(device.GetModel().FollowNewDay()) << day;
        }
        // A month either side holds every target on every day: on 22 March, the last, the range
        // still reaches back to 22 February, before the earliest target on the 26th.
        const QStringList month = device.Agenda(today.AddMonths(-1).ToString("yyyy-MM-dd").toUtf8(),
                                                today.AddMonths(1).ToString("yyyy-MM-dd").toUtf8());
        // No moved or excluded start lies at 08:00, so this line is there only if the kept starts
        // really cover today.
        EXPECT_TRUE(month.contains(today.AddHours(8).ToString("yyyy-MM-dd HH:mm T"))) << day;
        EXPECT_FALSE(month.contains("2024-03-15 15:00 T")) << day;
        for (const MovedOccurrence& occurrence : kMoved) {
            const QStringList shown = month.filter(QRegularExpression(' ' + QString(occurrence.Subject) + '$'));
            // Two things must hold: the title shows exactly once, at its target, and the slot it
            // left has no line of the series. "Two days on" needs its line at 2024-03-03 09:05 and
            // no "2024-03-01 09:00 T".
            if (shown != QStringList{occurrence.Start + QString(' ') + occurrence.Subject} ||
                month.contains(occurrence.Slot + QString(" T")))
                failed += QString("day %1: %2 shows at [%3]").arg(day).arg(occurrence.Subject, shown.join(", "));
        }
    }
    // Six occurrences on 22 days make 132 checks. Comparing the numbers lets a failure say how
    // many went wrong, followed by the list of them.
    const qsizetype checks = qsizetype(std::size(kMoved)) * 22;
    EXPECT_EQ(checks - failed.size(), checks) << failed.join(u'\n').toStdString();
    // Whichever starts are kept as the days go by, the series is one version: its cut is told once.
    EXPECT_EQ(cutTold, 1);
}

INSTANTIATE_TEST_SUITE_P(, SeriesWithinADayDayByDay,
                         testing::Values(DaysGoBy::BySynchronising, DaysGoBy::InTheOpenApplication),
                         [](const auto& info) {
                             // Gives each run a readable name in place of its index.
                             return info.param == DaysGoBy::BySynchronising ? "BySynchronising"
                                                                            : "InTheOpenApplication";
                         });

TEST_F(WebCalAccountTest, AStartAddedToASeriesWithinADayShowsBesideItsMovedOccurrences)
{
    // One start added a fortnight ago, before the starts kept, and two occurrences beyond them moved: one into their
    // days, one to a day between the added start and them, where the series shows nothing else.
    Subscribe({"UID:t|DTSTART:20240202T000000Z|DURATION:PT5M|RRULE:FREQ=MINUTELY;INTERVAL=10|RDATE:20240215T080300Z|"
               "SUMMARY:T",
               "UID:t|RECURRENCE-ID:20240321T080000Z|DTSTART:20240302T080500Z|DURATION:PT5M|SUMMARY:Pulled",
               "UID:t|RECURRENCE-ID:20240322T080000Z|DTSTART:20240220T080500Z|DURATION:PT5M|SUMMARY:Far"});
    // The rule has starts at 09:00 on that day too, but they lie before the fortnight or so kept
    // around 1 March. Only the added start shows, at 08:03Z or 09:03 in Berlin.
    EXPECT_EQ(device.Agenda("2024-02-15 09:00", "2024-02-15 09:10"), QStringList{"2024-02-15 09:03 T"});
    // The range is far wider than the kept starts so that a second copy of the moved occurrence
    // would show up wherever it lay.
    const QStringList all = device.Agenda("2023-09-01", "2024-06-01");
    EXPECT_EQ(all.filter(QRegularExpression(" Pulled$")), QStringList{"2024-03-02 09:05 Pulled"});
    // The whole day is compared without a filter, so keeping this occurrence must not bring in
    // ordinary starts around it.
    EXPECT_EQ(device.Agenda("2024-02-20", "2024-02-21"), QStringList{"2024-02-20 09:05 Far"});
}

TEST_F(WebCalAccountTest, ShowsEveryCalendarOfTheFeedAndSaysOnceWhatItSkipped)
{
    // Two calendars follow each other, with a broken line at calendar level in the first and
    // within a VFREEBUSY in the second, whose END line is misspelt. None of these lies in an
    // event, so both events must still be taken.
    answer = HttpResponse::Text(QString("BEGIN:VCALENDAR|X-BROKEN-CALPROP;A=B|BEGIN:VEVENT|UID:a|"
                                        "DTSTART:20240305T090000Z|SUMMARY:A|END:VEVENT|END:VCALENDAR|"
                                        "BEGIN:VCALENDAR|BEGIN:VFREEBUSY|ORGANIZER;CN=O|END:VFREEBUSY|BEGIN:VEVENT|"
                                        "UID:b|DTSTART:20240306T090000Z|SUMMARY:B|END:VEVENT|END:VCALENDARD|")
                                    .replace(u'|', "\r\n"));
    Connect(server.Url("/feed.ics"));
    // Faults outside the events are joined into one message, one to a line, whereas unreadable
    // events each give a message of their own.
    EXPECT_THAT(ErrorsOf(device.TrySync()),
                ElementsAre("No ':' found in line: X-BROKEN-CALPROP;A=B\nNo ':' found in line: ORGANIZER;CN=O\n"
                            "The calendar ends without END:VCALENDAR"));
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 A", "2024-03-06 10:00 B"));
}

TEST_F(WebCalAccountTest, ShowsSeriesAndCopiesAsTheirAuthorsMeantThem)
{
    // Of several copies the highest SEQUENCE wins, a missing one counts as lowest, and between
    // equals the later block wins. For c the numbers are 1, 2, 2 and none, so "C2 later" shows.
    // The single event y excludes its own start and so has nothing to show.
    Subscribe(
        {"UID:x|DTSTART:20240305T090000Z|EXDATE:20240306T090000Z|SUMMARY:Once",
         "UID:y|DTSTART:20240307T090000Z|EXDATE:20240307T090000Z|SUMMARY:Never",
         "UID:p|DTSTART:20240310T090000Z|DURATION:PT1H|RRULE:FREQ=DAILY;COUNT=3|"
         "RDATE;VALUE=PERIOD:20240320T090000Z/PT2H|SUMMARY:P",
         "UID:p|RECURRENCE-ID:20240311T090000Z|SEQUENCE:1|DTSTART:20240311T120000Z|SUMMARY:Moved 1",
         "UID:p|RECURRENCE-ID:20240311T090000Z|SEQUENCE:3|DTSTART:20240311T150000Z|SUMMARY:Moved 3",
         "UID:p|RECURRENCE-ID:20240311T090000Z|DTSTART:20240311T130000Z|SUMMARY:Moved 0",
         "UID:c|SEQUENCE:1|DTSTART:20240325T090000Z|SUMMARY:C1", "UID:c|SEQUENCE:2|DTSTART:20240326T090000Z|SUMMARY:C2",
         "UID:c|SEQUENCE:2|DTSTART:20240327T090000Z|SUMMARY:C2 later", "UID:c|DTSTART:20240328T090000Z|SUMMARY:C0",
         // Copies of an occurrence are told by the instant that they name, not by its text.
         "UID:q|DTSTART:20240313T090000Z|RRULE:FREQ=DAILY;COUNT=3|SUMMARY:Q",
         "UID:q|RECURRENCE-ID;TZID=Europe/Berlin:20240314T100000|SEQUENCE:2|DTSTART:20240314T140000Z|SUMMARY:Q 2",
         "UID:q|RECURRENCE-ID:20240314T090000Z|SEQUENCE:1|DTSTART:20240314T120000Z|SUMMARY:Q 1",
         "UID:q|RECURRENCE-ID;TZID=Europe/London:20240315T090000|DTSTART:20240315T120000Z|SUMMARY:Q London",
         "UID:q|RECURRENCE-ID;TZID=Europe/Berlin:20240315T090000|SEQUENCE:1|DTSTART:20240315T180000Z|"
         "SUMMARY:Q Berlin"});
    // "Q 2" and "Q 1" name the same instant, as 10:00 in Berlin is 09:00Z, so SEQUENCE 2 wins. On
    // the 15th, 09:00 in London is 09:00Z and hits the series, while 09:00 in Berlin is 08:00Z and
    // names no occurrence; "Q Berlin" is left out despite its higher SEQUENCE.
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Once", "2024-03-10 10:00 P", "2024-03-11 16:00 Moved 3",
                                     "2024-03-12 10:00 P", "2024-03-13 10:00 Q", "2024-03-14 15:00 Q 2",
                                     "2024-03-15 13:00 Q London", "2024-03-20 10:00 P", "2024-03-27 10:00 C2 later"));
    const IAppointment once = device.StartingAt("2024-03-05 10:00");
    // An exclusion without a rule does not make the event a series.
    EXPECT_EQ(once.RecurrenceType, RecurrenceType::None);
    EXPECT_EQ(once.EndDateTime, once.StartDateTime) << "a time without an end is a moment";
    // The added period gives a length of two hours, but the occurrence takes the hour of its
    // series: only the start of the period counts.
    EXPECT_EQ(device.StartingAt("2024-03-20 10:00").EndDateTime, At("2024-03-20 11:00"));
}

TEST_F(WebCalAccountTest, ChangesNothingOnABadAnswer)
{
    Subscribe({a});
    // A feed cut off within its last line, a web page, an empty body and a missing address. The
    // first holds b and not a, so taking it even in part would change the agenda.
    const HttpResponse bad[] = {{200, Feed({b}).Body.chopped(5)},
                                HttpResponse::Text("<html>"),
                                HttpResponse::Text(""),
                                HttpResponse::Text("", 404)};
    for (const HttpResponse& response : bad) {
        answer = response;
        EXPECT_TRUE(device.TrySync().HasErrors());
        EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 A"));
    }
    // A refused login is told apart from other failures by its result code, not just reported as
    // an error.
    answer = HttpResponse::Text("", 401);
    EXPECT_EQ(device.TrySync().AccountSyncResults.at(0).AccountSyncResultCode,
              AccountSyncResultCode::AuthorizationError);
}

/// Calendars that others have written, many broken on purpose; see tests/formats/SampleCalendarsTest.cpp.
TEST_F(WebCalAccountTest, TakesEveryFeedOfOthersOrSaysWhyAndChangesNothingTheSecondTime)
{
    // These samples lie outside the tests, so without the folder the test is skipped instead of
    // failing.
    const QString folder = qEnvironmentVariable("QUILLON_SAMPLE_CALENDARS");
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLON_SAMPLE_CALENDARS names no folder of calendars";
    Subscribe({a});

    // Sorted by name, so that the files come in the same order on every run. Each feed replaces
    // the one before in the same account, so every step also deletes what the last one left.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.ics"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(file.fileName().toStdString());
        QFile text(file.absoluteFilePath());
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        answer = {200, text.readAll()};

        const AllSyncResults first = device.TrySync();
        for (const QString& error : ErrorsOf(first)) {
            // A feed may fail, but its message has to be of use to a reader: not blank, and not
            // the bare text of a C++ exception such as std::bad_alloc.
            EXPECT_FALSE(error.trimmed().isEmpty());
            EXPECT_FALSE(error.contains("std::") || error.startsWith("bad_")) << error.toStdString();
        }
        // The lines are not compared; listing thirty years only has to get through whatever was
        // stored.
        device.Agenda("2000-01-01", "2030-01-01");
        // Whatever the first pass took or refused, the same text again must come to no difference.
        EXPECT_EQ(CountsOf(device.TrySync()), "0,0,0");
    }
}

TEST_F(WebCalAccountTest, WorksOutItsTimesAnewInAnotherZone)
{
    Subscribe({b});
    // Takes over from the fixture's clock, with the same wall time in another zone.
    const ScopedClock travelled("Asia/Tokyo", "2024-03-01 12:00");
    device.Sync();
    // The feed is unchanged, and still 09:00Z has to move from 10:00 in Berlin to 18:00 in Tokyo,
    // so the local times are worked out again from the stored event.
    EXPECT_THAT(March(), ElementsAre("2024-03-06 18:00 B"));
}

TEST_F(WebCalAccountTest, FollowsTheZonesOfTheFeedAndNamesAllDayOccurrencesByTheirDates)
{
    // The zone's name is in no standard list, so its offsets can come only from these rules: four
    // hours behind UTC from the second Sunday in March, otherwise five.
    const QString newYorkRules = "BEGIN:VTIMEZONE|TZID:Customized Time Zone|"
                                 "BEGIN:DAYLIGHT|DTSTART:20070311T020000|RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU|"
                                 "TZOFFSETFROM:-0500|TZOFFSETTO:-0400|END:DAYLIGHT|"
                                 "BEGIN:STANDARD|DTSTART:20071104T020000|RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU|"
                                 "TZOFFSETFROM:-0400|TZOFFSETTO:-0500|END:STANDARD|END:VTIMEZONE";
    // The days run from 5 to 9 March. Their exceptions name midnight in New York or UTC, which is
    // no midnight in Berlin; matched as instants they would miss, so the date as written decides.
    // The 8th is excluded, the 6th moves to the 12th and the 7th is cancelled.
    answer =
        Feed({"UID:o|DTSTART;TZID=Customized Time Zone:20240320T100000|DURATION:PT1H|SUMMARY:Once",
              "UID:d|DTSTART;VALUE=DATE:20240305|RRULE:FREQ=DAILY;COUNT=5|SUMMARY:Day|"
              "EXDATE;TZID=America/New_York:20240308T000000",
              "UID:d|RECURRENCE-ID;TZID=America/New_York:20240306T000000|DTSTART;VALUE=DATE:20240312|SUMMARY:Moved",
              "UID:d|RECURRENCE-ID:20240307T000000Z|STATUS:CANCELLED"},
             newYorkRules);
    Connect(server.Url("/feed.ics"));
    device.Sync();
    // By 20 March daylight time holds in the feed's zone, so 10:00 there is 14:00Z and 15:00 in
    // Berlin. With the standard offset it would show at 16:00.
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 Day", "2024-03-09 00:00 Day", "2024-03-12 00:00 Moved",
                                     "2024-03-20 15:00 Once"));
}

TEST_F(WebCalAccountTest, ExpandsTheSeriesOfALargeFeedInTheirZonesAsASmallOne)
{
    // So many that their rows are made on several threads, each looking up zones that no one has asked for yet.
    const QString customRules = "BEGIN:VTIMEZONE|TZID:Customized Time Zone|"
                                "BEGIN:STANDARD|DTSTART:20000101T000000|TZOFFSETFROM:-0500|TZOFFSETTO:-0500|"
                                "END:STANDARD|END:VTIMEZONE";
    // One zone defined in the feed and four known by name, three of them with offsets that are not
    // whole hours and all lying on different sides of Berlin, so that a mix-up between zones shows
    // in the times.
    const QStringList zones{"Customized Time Zone", "Asia/Kathmandu", "America/St_Johns", "Australia/Eucla",
                            "Pacific/Chatham"};
    QStringList blocks;
    for (int i = 0; i < 600; ++i)
        blocks += QString("UID:s%1|DTSTART;TZID=%2:20240304T100000|DURATION:PT1H|RRULE:FREQ=WEEKLY;COUNT=2|"
                          "SUMMARY:S%1")
                      .arg(i)
                      .arg(zones[i % zones.size()]);
    answer = Feed(blocks, customRules);
    Connect(server.Url("/feed.ics"));
    EXPECT_EQ(CountsOf(device.Sync()), "600,0,0");

    const QStringList march = March();
    // 600 series of two occurrences each.
    EXPECT_EQ(march.size(), 1200);
    // The series take the zones in turn, so S0 and S5 use the feed's own. Examples: S1 at 10:00 in
    // Kathmandu, 5:45 ahead, is 04:15Z and 05:15 in Berlin; S4 in Chatham, 13:45 ahead in its
    // summer, is 20:15Z on the day before and shows at 21:15 on 3 March.
    for (const char* expected : {"2024-03-04 16:00 S0", "2024-03-11 16:00 S5", "2024-03-04 05:15 S1",
                                 "2024-03-04 14:30 S2", "2024-03-04 02:15 S3", "2024-03-03 21:15 S4"}) {
        EXPECT_TRUE(march.contains(expected)) << expected;
    }
}

TEST_F(WebCalAccountTest, BoundsWhatRulesThatRepeatEverySecondCostAndSaysWhatItCut)
{
    // Ordinary series first: they stay whole however much the others cost.
    QStringList blocks{"UID:h|DTSTART:20240304T080000Z|DURATION:PT5M|RRULE:FREQ=HOURLY;COUNT=504|SUMMARY:Hourly",
                       "UID:d|DTSTART:20240304T080000Z|DURATION:PT5M|RRULE:FREQ=DAILY;BYMONTH=1,3,5,7,9,11|"
                       "SUMMARY:Daily"};
    // The costs differ: the first gives rows without end, the second and fourth have to search as
    // far as December, and the third looks for 30 February and never finds it. A bound on rows
    // alone would not stop that search.
    const QStringList rules{"FREQ=SECONDLY", "FREQ=SECONDLY;BYMONTH=12", "FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30",
                            "FREQ=SECONDLY;BYMONTH=12;COUNT=5"};
    for (int i = 0; i < 80; ++i)
        blocks += QString("UID:s%1|DTSTART:20240304T080000Z|DURATION:PT1S|RRULE:%2|SUMMARY:Often %1")
                      .arg(i)
                      .arg(rules[i % rules.size()]);
    answer = Feed(blocks);
    Connect(server.Url("/feed.ics"));
    const AllSyncResults result = device.Sync();
    EXPECT_EQ(CountsOf(result), "82,0,0");

    const auto rows = [] {
        return UnitOfWork("Test").DbConnection().Column<qint64>("SELECT COUNT(*) FROM CIExpanded_data").at(0);
    };
    // Twenty of the series repeat every second in all months. At 2,016 rows each they alone would
    // take 40,320, so staying below 10,000 needs a bound over all of them together.
    EXPECT_LT(rows(), 10'000);
    const QStringList march = device.Agenda("2024-03-01", "2024-06-01");
    // 504 hours are 21 days, so the hourly series ends within March and has to be there in full.
    EXPECT_EQ(march.filter("Hourly").size(), 504);
    // 08:00Z is 10:00 in summer time. May is among the rule's months and April is not, so a day of
    // each is checked.
    EXPECT_EQ(march.filter("2024-05-31 10:00 Daily").size(), 1);
    EXPECT_EQ(march.filter("2024-04-01 10:00 Daily").size(), 0);
    EXPECT_EQ(march.filter("Often 0").size(), 2'016);

    const std::vector<SyncResultError> messages = result.AllMessages();
    // All the cut series share one message, which lists their titles; a series that stayed whole
    // must not be in it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0].ErrorMessage.toStdString(), testing::HasSubstr("\"Often 0\", \"Often 1\""));
    EXPECT_THAT(messages[0].ErrorMessage.toStdString(), testing::HasSubstr("\"Often 79\""));
    EXPECT_THAT(messages[0].ErrorMessage.toStdString(), testing::Not(testing::HasSubstr("Hourly")));

    // A window that grows, as after an edit far ahead, makes the series within a day anew within the same bound.
    const DateTime end = device.GetModel().GetExpandedRange().ExpandedEndDateTime;
    // Asks for rows past the present end of the window. The series within a day are not simply
    // continued there, or their 2,016 would grow.
    device.Account().UpdateExpandedData(end, end.AddMonths(1));
    EXPECT_EQ(device.Agenda("2024-03-01", "2024-06-01").filter("Often 0").size(), 2'016);
    EXPECT_LT(rows(), 10'000);

    // So does a calendar that is shown again, or given another colour.
    const QUuid calendarID = device.Account().GetCalendars().at(0).CalendarID;
    device.GetModel().SetCalendarDisplay(calendarID, false);
    // Hiding a calendar deletes its expanded rows, so showing it again has to make all of them
    // from the stored events.
    EXPECT_EQ(rows(), 0);
    device.GetModel().SetCalendarDisplay(calendarID, true);
    device.GetModel().SetCalendarCategoryID(calendarID, 3);
    EXPECT_EQ(device.Agenda("2024-03-01", "2024-06-01").filter("Often 0").size(), 2'016);
    EXPECT_EQ(device.Agenda("2024-03-01", "2024-06-01").filter("Hourly").size(), 504);
    EXPECT_LT(rows(), 10'000);

    // The window that grew and the calendar shown again cut the same versions of the series as the receive did, and
    // the next synchronisation names none of them again.
    EXPECT_THAT(device.Sync().AllMessages(), testing::IsEmpty());

    // As the days go by each is cut as it was: neither a day that begins in the open application nor the day's first
    // synchronisation names them again, and they keep what they kept.
    std::vector<AllSyncResults> newDays;
    const EventSubscription telling =
        device.GetModel().NewDayMessages.Subscribe([&](const AllSyncResults& told) { newDays.push_back(told); });
    clock.Set(At("2024-03-02 00:00"));
    EXPECT_TRUE(device.GetModel().FollowNewDay());
    // Nothing may be sent at all, not even a result without messages.
    EXPECT_THAT(newDays, testing::IsEmpty());
    clock.Set(At("2024-03-03 09:00"));
    EXPECT_THAT(device.Sync().AllMessages(), testing::IsEmpty());
    EXPECT_EQ(device.Agenda("2024-03-01", "2024-06-01").filter("Often 0").size(), 2'016);
}

TEST_F(WebCalAccountTest, ShowingACalendarOrGrowingTheWindowSearchesItsRulesWithinItsBoundAndSaysWhatItCut)
{
    // Rules that never hold, of a frequency above a day: unbounded, each search would take its full 200,000 steps.
    QStringList blocks{"UID:o|DTSTART:20240304T080000Z|DURATION:PT1H|SUMMARY:Once"};
    // 30 February never comes, so each search goes on until a bound stops it and yields no row.
    for (int i = 0; i < 100; ++i)
        blocks += QString("UID:n%1|DTSTART:20240304T080000Z|DURATION:PT1H|RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30|"
                          "SUMMARY:Never %1")
                      .arg(i);
    answer = Feed(blocks);
    Connect(server.Url("/feed.ics"));
    // Expects one message that names the first and the last of these series and not the ordinary
    // event, so the bound was reached for all without cutting "Once".
    const auto namesThem = [](const SyncResult& told) {
        const std::vector<SyncResultError> cut = told.AllMessages();
        return cut.size() == 1 && cut[0].ErrorMessage.contains("\"Never 0\"") &&
               cut[0].ErrorMessage.contains("\"Never 99\"") && !cut[0].ErrorMessage.contains("Once");
    };
    ASSERT_TRUE(namesThem(device.Sync()));

    // What the searches draw from a budget of the caller's thread: none where they have the calendar's own.
    const auto stepsDrawn = [](const std::function<void()>& work) {
        // Far more than the 100 times 200,000 steps, 20,000,000 in all, that these searches could
        // take without a bound. The budget cannot run out, so any search that uses it shows in the
        // difference.
        constexpr qint64 kPlenty = 100'000'000;
        std::atomic<qint64> steps = kPlenty;
        const RuleExpansionBudget callers(steps);
        work();
        return kPlenty - steps;
    };
    const QUuid calendarID = device.Account().GetCalendars().at(0).CalendarID;
    // Hidden first, so that showing it has to make its rows, and so search the rules, within the
    // measured call.
    device.GetModel().SetCalendarDisplay(calendarID, false);
    EXPECT_EQ(stepsDrawn([&] { device.GetModel().SetCalendarDisplay(calendarID, true); }), 0);
    EXPECT_EQ(stepsDrawn([&] { device.GetModel().SetCalendarCategoryID(calendarID, 3); }), 0);
    EXPECT_EQ(device.Agenda("2024-03-01", "2024-04-01"), QStringList{"2024-03-04 09:00 Once"});
    EXPECT_THAT(device.Sync().AllMessages(), testing::IsEmpty());

    // A window that grows searches them within the bound too, and names none that was named already.
    const DateTime end = device.GetModel().GetExpandedRange().ExpandedEndDateTime;
    EXPECT_EQ(stepsDrawn([&] { device.Account().UpdateExpandedData(end, end.AddMonths(1)); }), 0);
    EXPECT_THAT(device.Sync().AllMessages(), testing::IsEmpty());
}

TEST_F(WebCalAccountTest, ARenewalNamesASeriesThatGrewIntoTheBoundOnceThoughTheSynchronisationAlsoReceivesIt)
{
    const auto told = [](const AllSyncResults& result) {
        QStringList messages;
        for (const SyncResultError& message : result.AllMessages())
            messages += message.ErrorMessage;
        return messages;
    };
    // Two hourly series that begin 1,900 hours of the wall clock before the window ends: whole, and nothing to tell.
    Subscribe({"UID:o|DTSTART:20240304T080000Z|DURATION:PT1H|SUMMARY:Once"});
    // Counted back from the end of the window so that an hourly rule fills most of what a series
    // may keep: 1,900 is still below 2,016.
    const QString start =
        device.GetModel().GetExpandedRange().ExpandedEndDateTime.AddHours(-1'900).ToUniversalTime().ToString(
            "yyyyMMdd'T'HHmmss'Z'");
    const auto hourly = [&](const QString& uid) {
        return "UID:" + uid + "|DTSTART:" + start + "|DURATION:PT5M|RRULE:FREQ=HOURLY|SUMMARY:" + uid;
    };
    answer = Feed({hourly("G"), hourly("H")});
    AllSyncResults result = device.Sync();
    // The answer holds only the two new series, so "Once" counts as deleted.
    EXPECT_EQ(CountsOf(result), "2,0,1");
    EXPECT_THAT(told(result), testing::IsEmpty());
    // Every one of them, on the wall clock less the hour that summer time skips.
    EXPECT_EQ(device.Agenda("2024-01-01", "2027-01-01").filter(" H").size(), 1'899);

    // A month on the window grows, and the day's first synchronisation cuts both as it renews them: it names the one
    // that it also receives, changed, once, and the other as well.
    clock.Set(At("2024-04-02 12:00"));
    // G changes and is therefore both renewed and received in one synchronisation, while H is only
    // renewed. If each road told of the cut by itself, G would be named twice.
    answer = Feed({hourly("G") + "|LOCATION:Elsewhere", hourly("H")});
    result = device.Sync();
    EXPECT_EQ(CountsOf(result), "0,1,0");
    EXPECT_EQ(told(result).filter("\"G\"").size(), 1) << told(result).join("\n").toStdString();
    EXPECT_EQ(told(result).filter("\"H\"").size(), 1) << told(result).join("\n").toStdString();
    // The month adds some 700 hourly starts to the 1,899, which takes the series past the limit
    // and leaves it with 2,016.
    EXPECT_EQ(device.Agenda("2024-01-01", "2027-01-01").filter(" H").size(), 2'016);

    // Cut alike on the next day, neither is named again.
    clock.Set(At("2024-04-03 12:00"));
    result = device.Sync();
    EXPECT_EQ(CountsOf(result), "0,0,0");
    EXPECT_THAT(told(result), testing::IsEmpty());
}

TEST_F(WebCalAccountTest, TellsTheCutOfASeriesOnceForEachVersionReceivedAlsoAfterARestart)
{
    QStringList blocks = TenMinuteFeed("Ticks");
    const auto cutsTold = [](const AllSyncResults& result) {
        return std::ranges::count_if(result.AllMessages(), [](const SyncResultError& message) {
            // The closing quote is left out of the search so that "Ticks renamed" is found as
            // well.
            return message.ErrorMessage.contains("repeat more often than can be kept") &&
                   message.ErrorMessage.contains("\"Ticks");
        });
    };
    // One synchronisation a day, the month around listed each time.
    const auto syncDaily = [&](const char* firstDay, int days) {
        // Adds up what is told over the whole span. The spans below follow on from each other
        // without a gap, so the clock only ever moves forward.
        qsizetype told = 0;
        for (int day = 0; day < days; ++day) {
            const DateTime today = At(firstDay).AddDays(day);
            clock.Set(today);
            answer = Feed(blocks);
            told += cutsTold(device.Sync());
            const QByteArray from = today.AddDays(-15).ToString("yyyy-MM-dd").toUtf8();
            const QByteArray to = today.AddDays(15).ToString("yyyy-MM-dd").toUtf8();
            // Guards against a silence for the wrong reason: as long as the feed has the series it
            // must show, and without it nothing may.
            EXPECT_EQ(device.Agenda(from, to).isEmpty(), blocks.isEmpty());
        }
        return told;
    };
    answer = Feed(blocks);
    Connect(server.Url("/feed.ics"));
    // Over three weeks the kept starts move on, and excluded and moved ones enter and leave them.
    EXPECT_EQ(syncDaily("2024-03-01 12:00", 22), 1);

    // Its subject alone changed is no new version; its rule, one of its moved occurrences or its exclusions are.
    blocks[0].replace("SUMMARY:Ticks", "SUMMARY:Ticks renamed");
    EXPECT_EQ(syncDaily("2024-03-23 12:00", 2), 0);
    blocks[0].replace("INTERVAL=10", "INTERVAL=5");
    EXPECT_EQ(syncDaily("2024-03-25 12:00", 3), 1);
    // Block 1 is the first moved occurrence. Only its target holds T090500; its slot at T090000
    // stays, so the same occurrence now goes to 09:15.
    blocks[1].replace("T090500", "T091500");
    EXPECT_EQ(syncDaily("2024-03-28 12:00", 3), 1);
    blocks[0].replace("EXDATE;TZID=Europe/Berlin:20240315T150000", "EXDATE;TZID=Europe/Berlin:20240331T150000");
    EXPECT_EQ(syncDaily("2024-03-31 12:00", 1), 1);

    // What was told is remembered with the series.
    device.Restart();
    // If the versions told were held in memory alone, the first synchronisation after the restart
    // would name the series again.
    EXPECT_EQ(syncDaily("2024-04-01 12:00", 3), 0);
    blocks[2].replace("T100500", "T101500");
    EXPECT_EQ(syncDaily("2024-04-04 12:00", 2), 1);

    // And forgotten with it.
    blocks = {};
    EXPECT_EQ(syncDaily("2024-04-06 12:00", 1), 0);
    // The record of what was told must go with the series, or it would stay behind in the table.
    EXPECT_EQ(UnitOfWork("Test").DbConnection().Column<qint64>("SELECT COUNT(*) FROM SeriesCut").at(0), 0);
}

TEST_F(WebCalAccountTest, ACutReceivedInTheBackgroundIsToldByTheApplication)
{
    // The background run shows no one its results: the cut it received waits for the application.
    const auto cutsTold = [](const AllSyncResults& result) {
        return std::ranges::count_if(result.AllMessages(), [](const SyncResultError& message) {
            return message.ErrorMessage.contains("repeat more often than can be kept") &&
                   message.ErrorMessage.contains("\"Ticks\"");
        });
    };
    answer = Feed(TenMinuteFeed("Ticks"));
    Connect(server.Url("/feed.ics"));
    // Two background runs in a row must both keep silent. The first receives the series, and the
    // second must not take the waiting cut for one already told.
    for (const SyncReason reason : {SyncReason::BackgroundInterval, SyncReason::BackgroundNotification}) {
        const AllSyncResults background = device.GetModel().Sync({}, SyncParam(reason)).value();
        EXPECT_EQ(background.AllSyncResultCode, AllSyncResultCode::Succes);
        EXPECT_EQ(cutsTold(background), 0);
    }
    // The series did arrive in the background, so the missing message is not owed to a failed
    // synchronisation.
    EXPECT_FALSE(device.Agenda("2024-03-01", "2024-03-02").isEmpty());
    EXPECT_EQ(cutsTold(device.Sync()), 1);
    EXPECT_EQ(cutsTold(device.Sync()), 0);
}

TEST_F(WebCalAccountTest, ACalendarShownTellsTheCutOfOnlyTheRowsThatItWrites)
{
    // A rule that never holds, whose search a bound cuts.
    Subscribe({"UID:n|DTSTART:20240304T080000Z|DURATION:PT1H|RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30|SUMMARY:Never"});
    const QUuid calendarID = device.Account().GetCalendars().at(0).CalendarID;
    device.GetModel().SetCalendarDisplay(calendarID, false);
    // Changed by another hand while the calendar is hidden: a version not told of.
    const auto changeRule = [](UnitOfWork& store, const char* from, const char* to) {
        // The statement has no condition and so touches every stored item; the 1 shows that this
        // series is the only one. Writing to the table directly goes past the code that notes
        // which version was told.
        ASSERT_EQ(store.DbConnection().Execute("UPDATE AppointmentItem SET ProviderDATA = replace(ProviderDATA, ?, ?)",
                                               QString(from), QString(to)),
                  1);
    };
    const auto cutsTold = [](const AllSyncResults& result) {
        return std::ranges::count_if(result.AllMessages(), [](const SyncResultError& message) {
            return message.ErrorMessage.contains("\"Never\"");
        });
    };
    UnitOfWork changing("Test");
    changeRule(changing, "BYMONTH=2;BYMONTHDAY=30", "BYMONTH=2;BYMONTHDAY=31");

    // Its rows are made as the calendar is to be shown, then the series changes again before they are written, and
    // the rows made of what it is then are not cut.
    const unsigned modules = Logger::ModulesToLog.fetch_or(unsigned(Module::SqlTransaction));
    const auto restore = qScopeGuard([&] { Logger::ModulesToLog = modules; });
    std::mutex mutex;
    std::condition_variable logged;
    bool isWaiting = false;
    // The line is logged by the thread that shows the calendar, so the flag is set under the mutex
    // and the waiting test thread is woken.
    const EventSubscription logging = Logger::LineWritten().Subscribe([&](Logger::LogType, const QString& line) {
        const std::scoped_lock lock(mutex);
        isWaiting = isWaiting || line.contains("TryStart transaction: ChangeCalendar");
        logged.notify_all();
    });
    // Declared outside the block because a future from std::async waits in its destructor. If an
    // assertion leaves the block early, the transaction held inside is released first and the
    // other thread can finish; the other way round both would wait for ever.
    std::future<void> showing;
    {
        UnitOfWork holding("Test");
        // Taken before the thread starts, so that showing the calendar can make its rows from the
        // rule as it is but has to wait before writing them.
        Transaction held(holding);
        showing = std::async(std::launch::async, [&] { device.GetModel().SetCalendarDisplay(calendarID, true); });
        std::unique_lock lock(mutex);
        ASSERT_TRUE(logged.wait_for(lock, std::chrono::seconds(30), [&] { return isWaiting; }));
        // The log handler takes this mutex for each line, so it must not be held while the change
        // is written and committed.
        lock.unlock();
        changeRule(holding, "BYMONTH=2;BYMONTHDAY=31", "COUNT=3");
        held.Commit();
    }
    showing.get();
    // With COUNT=3 the rule gives 4, 5 and 6 March, so the rows written are those of the later
    // rule and not the empty result worked out first.
    EXPECT_EQ(device.Agenda("2024-03-01", "2024-04-01"),
              (QStringList{"2024-03-04 09:00 Never", "2024-03-05 09:00 Never", "2024-03-06 09:00 Never"}));
    // The search that was cut belonged to rows that were never written, so there is nothing to
    // tell.
    EXPECT_EQ(cutsTold(device.Sync()), 0);

    // Without a change meanwhile, a version not told of is told once.
    device.GetModel().SetCalendarDisplay(calendarID, false);
    // April has no 31st, so the rule again never holds and its search is cut.
    changeRule(changing, "COUNT=3", "BYMONTH=4;BYMONTHDAY=31");
    device.GetModel().SetCalendarDisplay(calendarID, true);
    EXPECT_EQ(cutsTold(device.Sync()), 1);
    EXPECT_EQ(cutsTold(device.Sync()), 0);
}

TEST_F(WebCalAccountTest, ARenewalLeavesACalendarHiddenMeanwhileHiddenAndShownAgainItHasEverySeries)
{
    // One going on, and one that ended before today.
    Subscribe({"UID:t|DTSTART:20240202T000000Z|DURATION:PT5M|RRULE:FREQ=MINUTELY;INTERVAL=10|SUMMARY:T",
               "UID:e|DTSTART:20240210T000000Z|DURATION:PT1M|RRULE:FREQ=MINUTELY;UNTIL=20240211T000000Z|SUMMARY:E"});
    const auto rows = [] {
        return UnitOfWork("Test").DbConnection().Column<qint64>("SELECT COUNT(*) FROM CIExpanded_data").at(0);
    };
    // T is cut to 2,016. E runs every minute for a day with both ends counted, 24 * 60 + 1 =
    // 1,441, and is kept whole.
    ASSERT_EQ(rows(), 2'016 + 1'441);

    // Whoever asks for the write lock first gets it first: the hiding, then the renewal, which has read the calendar
    // as shown and made its rows.
    const unsigned modules = Logger::ModulesToLog.fetch_or(unsigned(Module::SqlTransaction));
    const auto restore = qScopeGuard([&] { Logger::ModulesToLog = modules; });
    std::mutex mutex;
    std::condition_variable logged;
    QStringList lines;
    const EventSubscription logging = Logger::LineWritten().Subscribe([&](Logger::LogType, const QString& line) {
        const std::scoped_lock lock(mutex);
        lines += line;
        logged.notify_all();
    });
    // Looks through all the lines kept so far, so a line logged before the wait begins is found
    // too.
    const auto waitFor = [&](const QString& text) {
        std::unique_lock lock(mutex);
        logged.wait(lock, [&] { return !lines.filter(text).isEmpty(); });
    };

    clock.Set(At("2024-03-02 12:00"));
    const QUuid calendarID = device.Account().GetCalendars().at(0).CalendarID;
    std::future<void> hiding, renewing;
    {
        UnitOfWork holding("Test");
        Transaction held(holding);
        // Waiting for each log line before going on fixes the order in which the two ask for the
        // lock. The transaction held here is given up at the end of the block, and then they run
        // one after the other.
        hiding = std::async(std::launch::async, [&] { device.GetModel().SetCalendarDisplay(calendarID, false); });
        waitFor("TryStart transaction: ChangeCalendar");
        renewing = std::async(std::launch::async, [&] { device.Account().RenewSeriesWithinADay(); });
        waitFor("TryStart transaction: RenewSeriesWithinADay");
    }
    hiding.get();
    renewing.get();
    // The renewal comes second with rows made while the calendar was still shown. It has to look
    // again once it has the lock, or it would write them into a hidden calendar.
    EXPECT_EQ(rows(), 0);
    EXPECT_THAT(device.Agenda("2024-03-01", "2024-04-01"), testing::IsEmpty());

    // Shown again, it has both back.
    device.GetModel().SetCalendarDisplay(calendarID, true);
    // E has no start near today and still has to return in full: showing a calendar makes all its
    // series, not only those going on.
    EXPECT_EQ(rows(), 2'016 + 1'441);
}

TEST_F(WebCalAccountTest, UnderstandsAddresses)
{
    // A scheme that is not one for feeds is refused on connecting, before anything is fetched.
    EXPECT_THROW(Connect("ftp://example.org/feed.ics"), AccountConnectionException);
    // What is shown leaves out the scheme, the login and the query. The "@" within the path must
    // not be taken for the end of the login.
    EXPECT_EQ(WebCalApi::DisplayAddress("webcals://bob:pw@example.org/a@b.ics?key=1"), "example.org/a@b.ics");
    EXPECT_EQ(WebCalApi::FetchAddress("WEBCALS://h/A?u=webcal://x"), "https://h/A?u=webcal://x");
    EXPECT_EQ(WebCalApi::FetchAddress("webcal://h/a"), "http://h/a");
    // With this setting on, the scheme that otherwise becomes plain http becomes https.
    ApplicationSettings::Instance().HttpsOnly.Set(true);
    EXPECT_EQ(WebCalApi::FetchAddress("webcal://h/a"), "https://h/a");
}

TEST_F(WebCalAccountTest, PutsSeriesOfEveryKindAndZoneWhereDateutilDoes)
{
    QProcess oracle;
    // The script works out the same series with another implementation, by Berlin's clock, and its
    // output serves both as the feed and as the expected agenda.
    oracle.start("/usr/bin/python3", {SourcePath("tests/providers/webcal/expand_rules.py"), "Europe/Berlin"});
    ASSERT_TRUE(oracle.waitForFinished(120'000) && oracle.exitCode() == 0)
        << oracle.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(oracle.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

    // Compares without regard to order but with duplicates counted: each expected line takes one
    // equal line away from the other list. What is left in the first is missing, and what is left
    // in the second is too much.
    const auto expectSame = [](QStringList expected, QStringList unexpected) {
        expected.removeIf([&](const QString& line) { return unexpected.removeOne(line); });
        EXPECT_THAT(expected, testing::IsEmpty());
        EXPECT_THAT(unexpected, testing::IsEmpty());
    };
    const auto isWithinADay = [](const QString& line) { return line.contains(" within ") || line.contains(" ended "); };

    // Lines with DTSTART are the event blocks; those that begin with "20" are the agenda lines to
    // expect of them.
    Subscribe(lines.filter("DTSTART"));
    QStringList expected = lines.filter(QRegularExpression("^20"));
    // Picked out before the next step removes these lines from the full list.
    const QStringList expectedNearToday = expected.filter(" within ");
    expected.removeIf(isWithinADay);
    // Without a lower limit an empty output of the script would agree with an empty agenda and the
    // test would prove nothing.
    ASSERT_GT(expected.size(), 500);
    QStringList shown = device.Agenda("2024-01-01", "2026-03-01");
    shown.removeIf(isWithinADay);
    expectSame(expected, shown);

    // Each series within a day has more starts in the kept range than it keeps: it keeps those of the weeks about
    // today, and loses the far ends.
    ASSERT_EQ(expectedNearToday.size(), 4'660);
    expectSame(expectedNearToday, device.Agenda("2024-02-23", "2024-04-26").filter(" within "));
    const QStringList kept = device.Agenda("2023-08-01", "2026-05-01");
    for (const QString& line : lines.filter(QRegularExpression("^UID:within "))) {
        const QString name = line.section(u'|', 0, 0).mid(4);
        // The name is the first property without its "UID:". Matching the end of the line with a
        // space before it keeps one name from counting the lines of a longer one.
        EXPECT_EQ(std::ranges::count_if(kept, [&](const QString& shown) { return shown.endsWith(' ' + name); }), 2'016)
            << name.toStdString();
    }

    // One that ended long before today keeps its last starts.
    for (const QString& line : lines.filter(QRegularExpression("^UID:ended "))) {
        const QString name = line.section(u'|', 0, 0).mid(4);
        const QStringList all = lines.filter(QRegularExpression("^20.* " + QRegularExpression::escape(name) + '$'));
        // Makes sure that the series really has more starts than it may keep, so that the last
        // 2,016 differ from all of them and the position below is not negative.
        ASSERT_GT(all.size(), 2'016) << name.toStdString();
        expectSame(all.mid(all.size() - 2'016),
                   kept.filter(QRegularExpression(' ' + QRegularExpression::escape(name) + '$')));
    }
}

} // namespace
} // namespace Brevant
