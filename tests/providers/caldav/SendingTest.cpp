/*
 * Checks what a local edit does to the event as the server keeps it. A test puts raw iCalendar
 * lines on the server, connects the device, edits the appointment through it and synchronises. The
 * result is then read from the stored event, from the body of the last PUT or from the device's
 * own agenda. Local time is an hour ahead of UTC on the March days used, so an event at 09:00Z is
 * looked up at 10:00.
 */
#include "CalDavFixture.h"

namespace Brevant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct Sending : CalDavFixture<Radicale>
{
    /// The lines of an event that one synchronisation adds ("+") and removes ("-") on the server, bookkeeping aside.
    QStringList SyncAndDiff(const QString& name)
    {
        // The edit must be saved but not yet synchronised when this runs, or both copies would
        // already hold it. The restart comes before the sync, so the edit also has to outlast it.
        const QStringList before = LinesOf(server.Get(PathOf(name)));
        device.Restart();
        device.Sync();
        QStringList added = LinesOf(server.Get(PathOf(name)));
        QStringList changes;
        for (const QString& line : before) {
            // Takes out one equal line at a time, so repeated lines are counted: two before and
            // one after give one "-". What stays in added is new. A line that only moved is not
            // reported.
            if (!added.removeOne(line))
                changes += u'-' + line;
        }
        for (const QString& line : added)
            changes += u'+' + line;
        // The dot in the pattern stands for the "+" or "-" put in front above, so "+DTSTAMP:..."
        // is dropped.
        changes.removeIf([](const QString& line) {
            return line.contains(QRegularExpression("^.(DTSTAMP|LAST-MODIFIED|SEQUENCE|PRODID)"));
        });
        return changes;
    }
};

// Ends with a line break, so that tests can append further properties directly.
const QString kMeeting = "DTSTART:20240305T090000Z\nDTEND:20240305T100000Z\nSUMMARY:Meeting\n";

TEST_F(Sending, ARenameChangesNothingElse)
{
    // Holds parameters, a quoted comma, an address in capitals, an unknown property and a mail
    // alarm. A rename has to leave each of these lines as it is.
    Put("a", R"(DTSTART:20240305T090000Z
DTEND:20240305T100000Z
RRULE:FREQ=WEEKLY;WKST=SU;UNTIL=20240401T000000Z
SUMMARY;LANGUAGE=en:Old
DESCRIPTION;ALTREP="cid:part1@x":Notes
X-ALT-DESC;FMTTYPE=text/html:<p>Notes</p>
LOCATION;LANGUAGE=de:Halle 2
CATEGORIES:a,b
GEO:1.5;2.5
X-OTHER;X-P=1:kept
ORGANIZER:mailto:BOB@example.org
ATTENDEE;CN="Doe, John";RSVP=TRUE:mailto:john@example.org
ATTENDEE;CUTYPE=ROOM:urn:uuid:room
BEGIN:VALARM
ACTION:EMAIL
DESCRIPTION:Mail
TRIGGER;VALUE=DURATION:-P7D
END:VALARM)");
    Put("floating", "DTSTART:20240306T090000\nDTEND:20240306T100000\nRRULE:FREQ=DAILY;COUNT=2\nSUMMARY:Old");
    Put("dates", "DTSTART:20240308T090000Z\nDTEND:20240308T100000Z\nRDATE:20240309T090000Z\nSUMMARY:Old");
    Connect();

    // The floating event has no Z and shows at the 09:00 it was written with, while the two in UTC
    // show an hour later than written.
    for (const auto& [name, start] :
         {std::pair("a", "2024-03-05 10:00"), {"floating", "2024-03-06 09:00"}, {"dates", "2024-03-08 10:00"}}) {
        device.Save(Renamed(device.SeriesAt(start), "New"));
        // The new summary comes without LANGUAGE=en, which described the old text. ElementsAre
        // allows no third line, so a rule, RDATE or alarm written differently would fail here.
        EXPECT_THAT(
            SyncAndDiff(name),
            ElementsAre(std::string_view(name) == "a" ? "-SUMMARY;LANGUAGE=en:Old" : "-SUMMARY:Old", "+SUMMARY:New"))
            << name;
    }

    IAppointment series = device.SeriesAt("2024-03-05 10:00");
    series.Description = "Other notes";
    device.Save(series);
    // The formatted copy that desktop programs show in its place would still say the old text.
    EXPECT_THAT(SyncAndDiff("a"),
                ElementsAre("-DESCRIPTION;ALTREP=\"cid:part1@x\":Notes", "-X-ALT-DESC;FMTTYPE=text/html:<p>Notes</p>",
                            "+DESCRIPTION:Other notes"));
}

TEST_F(Sending, ReplacesTheReminderAndInviteesButNotWhatTheEditorHides)
{
    // Of the two invitees only out@x may be replaced, as the chair is hidden from the editor. Of
    // the two alarms, the mail a week before gives no reminder, so the 10 minutes come from the
    // AUDIO one behind it.
    Put("a", kMeeting + "ORGANIZER:mailto:bob@example.org\nATTENDEE:mailto:out@x\nATTENDEE;ROLE=CHAIR:mailto:chair@x\n"
                        "BEGIN:VALARM\nACTION:EMAIL\nTRIGGER:-P1W\nEND:VALARM\nBEGIN:VALARM\nACTION:AUDIO\nTRIGGER:-"
                        "PT10M\nEND:VALARM");
    Connect();
    IAppointment meeting = device.StartingAt("2024-03-05 10:00");
    EXPECT_EQ(meeting.ReminderMinutesBeforeStart, 10);
    meeting.ReminderMinutesBeforeStart = 30;
    meeting.Invitees = {{"New", "new@x"}};
    device.Save(meeting);
    device.Sync();

    EXPECT_THAT(
        LastPut().filter("ATTENDEE"),
        ElementsAre("ATTENDEE;ROLE=CHAIR:mailto:chair@x",
                    "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;CN=New:mailto:new@x"));
    // This is the body as sent, with VALUE=DURATION spelled out; tests that read the stored event
    // see the trigger without it. The mail alarm's -P1W comes out as -P7D, which is the same
    // length of time.
    EXPECT_THAT(
        LastPut().filter(QRegularExpression("^(ACTION|TRIGGER)")),
        ElementsAre("ACTION:EMAIL", "TRIGGER;VALUE=DURATION:-P7D", "ACTION:AUDIO", "TRIGGER;VALUE=DURATION:-PT30M"));
}

TEST_F(Sending, ChangesOnlyTheAlarmThatTheReminderIsReadFromAndKeepsOtherProgramsAlarms)
{
    const QString quarter = "BEGIN:VALARM\nUID:quarter\nACTION:DISPLAY\nDESCRIPTION:Soon\nTRIGGER:-PT15M\nEND:VALARM\n";
    const QString dayBefore = "BEGIN:VALARM\nUID:day\nACTION:AUDIO\nTRIGGER:-P1D\nX-OTHER:kept\nEND:VALARM\n";
    const QString fixed =
        "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Fixed\nTRIGGER;VALUE=DATE-TIME:20240301T080000Z\nEND:VALARM\n";
    // As the server keeps them.
    const QStringList dayBeforeWritten{"BEGIN:VALARM", "ACTION:AUDIO", "TRIGGER:-P1D",
                                       "UID:day",      "X-OTHER:kept", "END:VALARM"};
    const QStringList fixedWritten{"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Fixed",
                                   "TRIGGER;VALUE=DATE-TIME:20240301T080000Z", "END:VALARM"};
    // The alarm keeps its UID and description; only -PT15M has become -PT30M.
    const QStringList quarterAt30{"BEGIN:VALARM",   "ACTION:DISPLAY", "DESCRIPTION:Soon",
                                  "TRIGGER:-PT30M", "UID:quarter",    "END:VALARM"};
    // An alarm that the device makes itself has a fixed description and no UID, which tells it
    // from an edited one.
    const auto reminder = [](int minutes) {
        return QStringList{"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Reminder",
                           QString("TRIGGER:-PT%1M").arg(minutes), "END:VALARM"};
    };
    // One event with its alarms. Start is local time and also how the event is found again, so
    // each case needs a day of its own. Before and After are the reminder as first read and as
    // then saved, empty for none; Written holds the lines of all alarms left, in order.
    struct Case
    {
        const char* Name;
        const char* Start;
        QString Alarms;
        std::optional<int> Before;
        std::optional<int> After;
        QStringList Written;
        /// As the next synchronisation reads it back.
        std::optional<int> Shown;
    };
    // The reminder is read from the first alarm that counts, and one at a fixed time ends the
    // search with none. In "removed", taking out only the 15 minutes would bring up the alarm a
    // day before as 1440 minutes, so that one has to go too. In "behind", the fixed one shields it
    // and it may stay.
    const Case cases[] = {
        // Only when it goes off changes.
        {"changed", "2024-03-05 10:00", quarter + dayBefore, 15, 30, quarterAt30 + dayBeforeWritten, 30},
        // None is left that the next receive would show, and one at a fixed time never shows.
        {"removed", "2024-03-06 10:00", quarter + dayBefore + fixed, 15, std::nullopt, fixedWritten, std::nullopt},
        // Behind one at a fixed time, which is then read first, another program's is never read: it stays as it came.
        {"behind", "2024-03-08 10:00", quarter + fixed + dayBefore, 15, std::nullopt, fixedWritten + dayBeforeWritten,
         std::nullopt},
        // One at a fixed time gives no reminder: the new one goes before it, to be read back.
        {"added", "2024-03-07 10:00", fixed + dayBefore, std::nullopt, 10,
         reminder(10) + fixedWritten + dayBeforeWritten, 10},
    };
    for (const Case& c : cases) {
        // Turns the local start into the UTC form of the file: 2024-03-05 10:00 becomes
        // 20240305T090000Z.
        const QString start = At(c.Start).ToUniversalTime().ToString("yyyyMMddTHHmmssZ");
        const QString end = (At(c.Start).AddHours(1)).ToUniversalTime().ToString("yyyyMMddTHHmmssZ");
        Put(c.Name, QString("DTSTART:%1\nDTEND:%2\nSUMMARY:%3\n%4").arg(start, end, c.Name, c.Alarms));
    }
    Connect();
    for (const Case& c : cases) {
        IAppointment appointment = device.StartingAt(c.Start);
        EXPECT_EQ(appointment.ReminderMinutesBeforeStart, c.Before) << c.Name;
        appointment.ReminderMinutesBeforeStart = c.After;
        device.Save(appointment);
    }
    device.Sync();
    for (const Case& c : cases) {
        QStringList alarms;
        bool isInAlarm = false;
        for (const QString& line : LinesOf(server.Get(PathOf(c.Name)))) {
            // The flag is set before the line is added and cleared after it, so the BEGIN and END
            // lines are both part of the result.
            isInAlarm = isInAlarm || line == "BEGIN:VALARM";
            if (isInAlarm)
                alarms += line;
            isInAlarm = isInAlarm && line != "END:VALARM";
        }
        EXPECT_EQ(alarms, c.Written) << c.Name;
    }
    // Reads the alarms back from the server after a restart, to show that what was written gives
    // the reminder that was saved.
    device.Restart();
    device.Sync();
    for (const Case& c : cases)
        EXPECT_EQ(device.StartingAt(c.Start).ReminderMinutesBeforeStart, c.Shown) << c.Name;
}

TEST_F(Sending, AReminderTurnedOffStaysOffAndLeavesAlarmsThatNeverRemind)
{
    // Quillon's reminder, another program's a day before, and a mail that no reminder is read from.
    Put("a", kMeeting + "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Reminder\nTRIGGER:-PT15M\nEND:VALARM\n"
                        "BEGIN:VALARM\nUID:other\nACTION:DISPLAY\nDESCRIPTION:Tomorrow\nTRIGGER:-P1D\nEND:VALARM\n"
                        "BEGIN:VALARM\nACTION:EMAIL\nDESCRIPTION:Mail\nTRIGGER:-P2D\nEND:VALARM");
    Connect();
    IAppointment appointment = device.StartingAt("2024-03-05 10:00");
    ASSERT_EQ(appointment.ReminderMinutesBeforeStart, 15);
    appointment.ReminderMinutesBeforeStart = std::nullopt;
    device.Save(appointment);
    device.Sync();
    const auto alarms = [&] {
        return LinesOf(server.Get(PathOf("a"))).filter(QRegularExpression("^(ACTION|TRIGGER)"));
    };
    // Both DISPLAY alarms are gone: with only the first removed, the one at -P1D would be read as
    // the reminder at the next synchronisation.
    EXPECT_THAT(alarms(), ElementsAre("ACTION:EMAIL", "TRIGGER:-P2D"));

    device.Restart();
    device.Sync();
    appointment = device.StartingAt("2024-03-05 10:00");
    EXPECT_EQ(appointment.ReminderMinutesBeforeStart, std::nullopt);

    // Turned off again, it is no change.
    appointment.ReminderMinutesBeforeStart = std::nullopt;
    device.Save(appointment);
    device.Sync();
    EXPECT_THAT(alarms(), ElementsAre("ACTION:EMAIL", "TRIGGER:-P2D"));
}

TEST_F(Sending, InvitingSomeoneMakesTheUserTheOrganiser)
{
    Put("a", kMeeting);
    Connect();
    // The event has no ORGANIZER yet, so the user's own address has to be added together with the
    // first invitee.
    IAppointment meeting = device.StartingAt("2024-03-05 10:00");
    meeting.IsMeeting = true;
    meeting.Invitees = {{"Ann", "ann@x"}};
    device.Save(meeting);
    EXPECT_THAT(SyncAndDiff("a"), Contains("+ORGANIZER:mailto:bob@example.org"));
    EXPECT_TRUE(device.StartingAt("2024-03-05 10:00").IsUserOrganizer);
}

TEST_F(Sending, AnAnswerChangesOnlyTheUsersOwnStatus)
{
    // The user's address is written with a capital B here. It has to be matched regardless of
    // case, and the answer must keep the spelling that the server gave.
    Put("a",
        kMeeting +
            "RRULE:FREQ=DAILY;COUNT=2\nORGANIZER:mailto:ann@x\nATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:Bob@example.org\n"
            "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:cleo@x");
    Connect();
    const IAppointment invitation = device.SeriesAt("2024-03-05 10:00");
    EXPECT_EQ(invitation.Enabled, AppointmentSupportedType::Respond);
    EXPECT_EQ(invitation.RsvpStatus, RsvpType::NotReplied);

    device.GetModel().SetAppointmentStatus(invitation.UniqueModelID, RsvpType::Accept);
    EXPECT_THAT(SyncAndDiff("a"), ElementsAre("-ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:Bob@example.org",
                                              "+ATTENDEE;PARTSTAT=ACCEPTED:mailto:Bob@example.org"));

    // Answers for the second day alone. The first day must keep the answer given to the whole
    // series.
    device.GetModel().SetAppointmentStatus(device.StartingAt("2024-03-06 10:00").UniqueModelID, RsvpType::Tentative);
    device.Sync();
    EXPECT_EQ(device.StartingAt("2024-03-05 10:00").RsvpStatus, RsvpType::Accept);
    EXPECT_EQ(device.StartingAt("2024-03-06 10:00").RsvpStatus, RsvpType::Tentative);
}

TEST_F(Sending, EndsChangesAndRemovesARule)
{
    Put("a", kMeeting + "RRULE:FREQ=WEEKLY;WKST=SU;COUNT=9");
    Connect();
    // Moves the fourth Tuesday, which gives the series an exception that lies behind the end set
    // next.
    device.Save(Moved(device.StartingAt("2024-03-26 10:00"), "2024-03-27 10:00"));
    device.Sync();

    device.GetModel().EndSeries(device.StartingAt("2024-03-19 10:00").UniqueModelID);
    device.Sync();
    // The end is one minute before the 19 March occurrence at 09:00Z. UNTIL takes the place of
    // COUNT, as a rule may not have both, and WKST stays. The filter would also catch a
    // RECURRENCE-ID, so the moved occurrence must be gone as well.
    EXPECT_THAT(LastPut().filter(QRegularExpression("^R")),
                ElementsAre("RRULE:FREQ=WEEKLY;WKST=SU;UNTIL=20240319T085900Z"));
    EXPECT_EQ(March().size(), 2);

    IAppointment series = device.SeriesAt("2024-03-05 10:00");
    // Every second day, three times. A rule changed in the editor is written anew, so WKST is not
    // carried over.
    series.RecurrenceInfo.emplace(RecurrencePatternDaily(2, {{{}, 3}}));
    device.Save(series);
    device.Sync();
    EXPECT_THAT(LastPut(), Contains("RRULE:FREQ=DAILY;COUNT=3;INTERVAL=2"));

    series.RecurrenceType = RecurrenceType::None;
    series.RecurrenceInfo.reset();
    device.Save(series);
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 10:00 Meeting"));
}

TEST_F(Sending, KeepsARuleThatNoPatternHoldsAsTheServerGaveIt)
{
    // Means every Tuesday of each month, six in all: four in March, then 2 and 9 April.
    Put("a", kMeeting + "RRULE:FREQ=MONTHLY;COUNT=6;BYDAY=TU");
    Connect();
    EXPECT_EQ(March().size(), 4);
    device.Save(Renamed(device.SeriesAt("2024-03-05 10:00"), "New"));
    EXPECT_THAT(SyncAndDiff("a"), ElementsAre("-SUMMARY:Meeting", "+SUMMARY:New"));

    IAppointment moved = device.SeriesAt("2024-03-05 10:00");
    moved.StartDateTime = At("2024-03-05 11:00");
    moved.EndDateTime = At("2024-03-05 12:00");
    device.Save(moved);
    device.Sync();
    // A move by an hour must not turn the rule into a similar pattern; the April dates below show
    // that the count of six still holds too.
    EXPECT_THAT(LastPut(), Contains("RRULE:FREQ=MONTHLY;COUNT=6;BYDAY=TU"));
    EXPECT_EQ(device.Agenda("2024-04-01", "2024-05-01"), (QStringList{"2024-04-02 11:00 New", "2024-04-09 11:00 New"}));

    // The occurrence now starts at 11:00, which is 10:00Z, so the rule ends at 09:59Z.
    device.GetModel().EndSeries(device.StartingAt("2024-03-19 11:00").UniqueModelID);
    device.Sync();
    // The event's own rule, after those of its zone's definition.
    EXPECT_EQ(LastPut().filter(QRegularExpression("^R")).last(), "RRULE:FREQ=MONTHLY;BYDAY=TU;UNTIL=20240319T095900Z");
    EXPECT_THAT(March(), ElementsAre("2024-03-05 11:00 New", "2024-03-12 11:00 New"));
}

TEST_F(Sending, ExcludesDaysOfASeriesThatHasBecomeAllDay)
{
    // Four days from 5 March, with the 6th excluded by a time that the series no longer has once
    // it is all day.
    Put("a", kMeeting + "RRULE:FREQ=DAILY;COUNT=4\nEXDATE:20240306T090000Z");
    Connect();
    IAppointment series = device.SeriesAt("2024-03-05 10:00");
    series.IsAllDay = true;
    series.StartDateTime = At("2024-03-05");
    series.EndDateTime = At("2024-03-06");
    device.Save(series);
    device.Sync();
    EXPECT_THAT(LastPut(), IsSupersetOf({"DTSTART;VALUE=DATE:20240305", "DTEND;VALUE=DATE:20240306"}));

    device.GetModel().DeleteAppointment(device.StartingAt("2024-03-07").UniqueModelID);
    device.Sync();
    // The 6th stays excluded and the 7th is now too, so both exclusions have to fit the new
    // all-day start.
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 Meeting", "2024-03-08 00:00 Meeting"));
}

TEST_F(Sending, KeepsTheLastOccurrenceWhenASeriesGainsOrLosesItsTime)
{
    // Tuesdays from 5 to 26 March.
    Put("days",
        "DTSTART;VALUE=DATE:20240305\nDTEND;VALUE=DATE:20240306\nRRULE:FREQ=WEEKLY;UNTIL=20240326\nSUMMARY:Days");
    Put("times", kMeeting + "RRULE:FREQ=WEEKLY;UNTIL=20240326T090000Z");
    Connect();

    IAppointment days = device.SeriesAt("2024-03-05 00:00");
    days.IsAllDay = false;
    days.StartDateTime = At("2024-03-05 09:00");
    days.EndDateTime = At("2024-03-05 10:00");
    device.Save(days);
    device.Sync();
    // The last day becomes the start of its occurrence, 09:00 local or 08:00Z. An end at midnight
    // would lose 26 March.
    EXPECT_THAT(LastPut(), Contains("RRULE:FREQ=WEEKLY;UNTIL=20240326T080000Z"));

    IAppointment times = device.SeriesAt("2024-03-05 10:00");
    times.IsAllDay = true;
    times.StartDateTime = At("2024-03-05");
    times.EndDateTime = At("2024-03-06");
    device.Save(times);
    device.Sync();
    // The other way round, the time is cut off, since UNTIL must be a date when DTSTART is one.
    EXPECT_THAT(LastPut(), Contains("RRULE:FREQ=WEEKLY;UNTIL=20240326"));

    device.Restart();
    device.Sync();
    EXPECT_THAT(March(), ElementsAre("2024-03-05 00:00 Meeting", "2024-03-05 09:00 Days", "2024-03-12 00:00 Meeting",
                                     "2024-03-12 09:00 Days", "2024-03-19 00:00 Meeting", "2024-03-19 09:00 Days",
                                     "2024-03-26 00:00 Meeting", "2024-03-26 09:00 Days"));
}

TEST_F(Sending, DeletingWhatIsGoneAlreadySucceeds)
{
    Put("a", kMeeting);
    Connect();
    // Removed behind the device's back and only after Connect, so the device still knows the event
    // and its DELETE finds nothing. One request shows that it is not repeated within the
    // synchronisation.
    server.Delete(PathOf("a"));
    device.GetModel().DeleteAppointment(device.StartingAt("2024-03-05 10:00").UniqueModelID);
    device.Sync();
    EXPECT_EQ(Requests("DELETE").size(), 1u);
}

} // namespace
} // namespace Brevant
