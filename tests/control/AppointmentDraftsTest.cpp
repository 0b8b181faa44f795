#include "control/appointments/AppointmentDrafts.h"

#include "control/appointments/IcsExchange.h"
#include "formats/feed/iCalendarParser.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

IAppointment Meeting(const char* start, const char* end, bool isAllDay = false)
{
    IAppointment meeting;
    meeting.UniqueModelID = UniqueModelID::New();
    meeting.Subject = "Review, part 2";
    meeting.StartDateTime = At(start);
    meeting.EndDateTime = At(end);
    meeting.IsAllDay = isAllDay;
    meeting.Url = "https://example.org/meeting";
    meeting.RsvpStatus = RsvpType::Accept;
    meeting.Invitees = {{"Anna", "anna@example.org", RsvpType::Tentative}};
    meeting.ReminderMinutesBeforeStart = 15;
    return meeting;
}

TEST(AppointmentDrafts, DroppingKeepsTheLengthUnlessTheKindChanges)
{
    const IAppointment timed = Meeting("2024-03-05 09:00", "2024-03-05 10:30");
    const IAppointment threeDays = Meeting("2024-03-05", "2024-03-08", true);
    const struct
    {
        const IAppointment& Dropped;
        bool IsWholeDay;
        const char *Start, *End;
    } cases[] = {
        {timed, false, "2024-03-20 14:00", "2024-03-20 15:30"},
        {timed, true, "2024-03-20", "2024-03-21"},
        {threeDays, true, "2024-03-20", "2024-03-23"},
        {threeDays, false, "2024-03-20 14:00", "2024-03-20 15:00"},
    };
    for (const auto& [dropped, isWholeDay, start, end] : cases) {
        const IAppointment moved = MovedAppointment(dropped, isWholeDay, At("2024-03-20 14:00"));
        EXPECT_EQ(std::tuple(moved.StartDateTime, moved.EndDateTime, moved.IsAllDay),
                  std::tuple(At(start), At(end), isWholeDay));
    }
}

TEST(AppointmentDrafts, AMoveKeepsTheAnswersThatACopyDrops)
{
    const IAppointment meeting = Meeting("2024-03-05 09:00", "2024-03-05 10:30");
    EXPECT_EQ(MovedAppointment(meeting, false, meeting.StartDateTime), meeting);

    const NewAppointment copy = CopyAppointment(meeting, false, meeting.StartDateTime);
    EXPECT_TRUE(copy.UniqueModelID.ID.isNull());
    EXPECT_EQ(copy.Url, "");
    EXPECT_EQ(copy.RsvpStatus, RsvpType::None);
    EXPECT_EQ(copy.Invitees, (std::vector<MeetingPerson>{{"Anna", "anna@example.org"}}));
    EXPECT_EQ(copy.ReminderMinutesBeforeStart, 15);
    EXPECT_EQ(static_cast<int>(CopyAppointment(meeting).Enabled), 0x113DD);
}

TEST(AppointmentDrafts, ASharedAppointmentOpensAgainAsTheSame)
{
    const TemporaryHome home;
    const ScopedClock clock("Europe/Berlin");
    for (const IAppointment& meeting :
         {Meeting("2024-03-05 00:00", "2024-03-05 12:00"), Meeting("2024-03-05", "2024-03-06", true)}) {
        const QByteArray file = GetIcsData("uid-1", meeting);
        EXPECT_TRUE(file.contains("\r\nTRIGGER;VALUE=DURATION:-PT15M\r\n"));
        EXPECT_EQ(file.contains("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"), !meeting.IsAllDay);
        // Read by the definition alone, as a program that does not know the zone's name reads it.
        const QByteArray unnamed = QByteArray(file).replace("Europe/Berlin", "Zone Of Its Own");
        EXPECT_EQ(ICal::iCalendarParser::ParseBytes(unnamed).Events.at(0).GetStartDateTime(), meeting.StartDateTime);

        const NewAppointment opened = GetNewAppointment(ICal::iCalendarParser::ParseBytes(file).Events.at(0));
        EXPECT_EQ(std::tie(opened.Subject, opened.StartDateTime, opened.EndDateTime, opened.IsAllDay),
                  std::tie(meeting.Subject, meeting.StartDateTime, meeting.EndDateTime, meeting.IsAllDay));
    }
}

TEST(AppointmentDrafts, ASharedSeriesKeepsItsRuleAndAListOfDatesItsFirstAppointment)
{
    const TemporaryHome home;
    const ScopedClock clock("Europe/Berlin");
    IAppointment series = Meeting("2024-03-05 09:00", "2024-03-05 10:00");
    series.RecurrenceType = RecurrenceType::Series;
    series.RecurrenceInfo.emplace(RecurrencePatternRule("FREQ=MONTHLY;BYDAY=TU;COUNT=3", {{{}, 3}}));
    const auto ruleOf = [&] {
        return ICal::iCalendarParser::ParseBytes(GetIcsData("uid-1", series)).Events.at(0).RRuleLine;
    };
    EXPECT_EQ(ruleOf(), "RRULE:FREQ=MONTHLY;BYDAY=TU;COUNT=3");
    series.RecurrenceInfo.emplace(RecurrencePatternDatesList(0, {}));
    EXPECT_EQ(ruleOf(), "");
}

} // namespace
} // namespace Brevant
