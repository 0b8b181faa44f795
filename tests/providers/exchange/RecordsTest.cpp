/*
 * Checks how EWS records become XML and come back, and how received calendar items become
 * appointment fields. The first tests write records with Serializers and look at element order or
 * exact text fragments. The recurrence test runs a table of patterns through
 * ExchangeRecurrenceHelper in both directions. The MappingTest cases read small XML snippets into
 * CachedExchangeAppointment under a fixed clock, because the outcome for all-day items depends on
 * the local zone. The last two give an appointment a provider item first and then examine its
 * debug copy and its occurrence lists.
 */
#include "common/serialization/Serializers.h"
#include "providers/exchange/CachedExchangeAppointment.h"
#include "providers/exchange/ExchangeRecurrenceHelper.h"
#include "providers/exchange/ews/EwsMessages.h"
#include "support/base/Testing.h"

#include <QRegularExpression>

namespace Brevant {
namespace {

using namespace Ews;
using Ews::CalendarItemType;
using Exchange::CachedExchangeAppointment;
namespace Helper = Exchange::ExchangeRecurrenceHelper;
using testing::ElementsAre;
using testing::HasSubstr;

/// The local names of the elements of a text, in order.
QStringList ElementNames(const QString& xml)
{
    // The name has to follow the bracket directly, so closing tags do not match. A prefixed name
    // such as t:Start is skipped altogether, because the colon is not among the characters that
    // may end a name.
    static const QRegularExpression tag(R"(<(\w+)[\s/>])");
    QStringList names;
    for (const auto& match : tag.globalMatch(xml))
        names += match.captured(1);
    return names;
}

// The members are set almost in reverse, so the order in the XML cannot come from the order of
// assignment. The EWS schema defines a calendar item as a sequence, in which an element out of
// place is invalid.
TEST(RecordsTest, ACalendarItemIsWrittenInSchemaOrder)
{
    CalendarItemType item;
    item.NetShowUrl = "n";
    item.Recurrence = Helper::GetExchangePattern(RecurrencePatternDaily(1, std::nullopt), At("2023-08-21 09:00"));
    item.MeetingTimeZone = TimeZoneType{"W. Europe Standard Time"};
    item.RequiredAttendees = CachedExchangeAppointment::CreateAttendees({{"Bo", "bo@example.org"}});
    item.MyResponseType = "Accept";
    item.CalendarItemType1 = "Single";
    item.Location = "";
    // False must still be written; it is not the same as a member that was left unset.
    item.IsAllDayEvent = false;
    item.End = At("2023-08-21 11:00Z");
    item.Start = At("2023-08-21 10:00Z");
    item.ReminderMinutesBeforeStart = "15";
    item.ReminderIsSet = true;
    item.Body = BodyType{"Text", "b"};
    item.Subject = "s";
    const QString xml = Serializers::SerializeXmlElement(item);
    EXPECT_THAT(ElementNames(xml),
                ElementsAre("CalendarItem", "Subject", "Body", "ReminderIsSet", "ReminderMinutesBeforeStart", "Start",
                            "End", "IsAllDayEvent", "Location", "CalendarItemType", "MyResponseType",
                            "RequiredAttendees", "Attendee", "Mailbox", "Name", "EmailAddress", "MailboxType",
                            "Recurrence", "DailyRecurrence", "Interval", "NoEndRecurrence", "StartDate",
                            "MeetingTimeZone", "NetShowUrl"));
    EXPECT_THAT(xml.toStdString(), HasSubstr("<Location />"));
    EXPECT_THAT(xml.toStdString(), HasSubstr("<Start>2023-08-21T10:00:00Z</Start>"));
    EXPECT_THAT(xml.toStdString(), HasSubstr(R"(<Body BodyType="Text">b</Body>)"));
}

// Default-constructed requests show which attributes a record fills in by itself and which stay
// out until they are set. NeverOverwrite is such a default; SendTest expects AlwaysOverwrite in
// the updates that the provider sends.
TEST(RecordsTest, RequestsCarryTheirFixedMembers)
{
    const QString update = Serializers::SerializeXmlElement(UpdateItemType{}, "UpdateItem");
    EXPECT_THAT(update.toStdString(), HasSubstr(R"(ConflictResolution="NeverOverwrite")"));
    EXPECT_THAT(update.toStdString(), testing::Not(HasSubstr("MessageDisposition")));

    EXPECT_THAT(Serializers::SerializeXmlElement(FindFolderType{}, "FindFolder").toStdString(),
                HasSubstr(R"(Traversal="Shallow")"));
    EXPECT_THAT(Serializers::SerializeXmlElement(ResolveNamesType{"Bo"}, "ResolveNames").toStdString(),
                testing::Not(HasSubstr("SearchScope")));

    // The empty first list must still give a FolderIds element, without children, while the two
    // event names give two EventType elements inside one EventTypes.
    PushSubscriptionRequestType push{{}, {"CreatedEvent", "CopiedEvent"}, 480, "https://relay/x"};
    const QString subscribe = Serializers::SerializeXmlElement(SubscribeType{push}, "Subscribe");
    EXPECT_THAT(ElementNames(subscribe), ElementsAre("Subscribe", "PushSubscriptionRequest", "FolderIds", "EventTypes",
                                                     "EventType", "EventType", "StatusFrequency", "URL"));
}

// XML 1.0 does not allow character 7, not even as a numeric reference, so the writer needs an
// encoding that the reader undoes. The encoded form itself is left open here.
TEST(RecordsTest, ControlCharactersSurviveBothWays)
{
    CalendarItemType item;
    item.Subject = QString("Bell") + QChar(7);
    const auto back = Serializers::DeserializeXml<CalendarItemType>(Serializers::SerializeXmlElement(item));
    EXPECT_EQ(back.Subject, item.Subject);
}

// A message element that the response type does not know is skipped instead of failing the whole
// read. The container must still be there, with no items in it.
TEST(RecordsTest, AnAnswerOfUnknownMessagesYieldsNone)
{
    const auto answer = Serializers::DeserializeXml<GetItemResponseType>(
        "<GetItemResponse><ResponseMessages><GetFolderResponseMessage ResponseClass=\"Success\" />"
        "</ResponseMessages></GetItemResponse>");
    ASSERT_TRUE(answer.ResponseMessages);
    EXPECT_TRUE(answer.ResponseMessages->Items.empty());
}

struct RecurrenceCase
{
    const char* Name;
    RecurrencePatternBase Pattern;
    const char* Sent;
    /// Read back; the same as sent when null.
    std::optional<RecurrencePatternBase> Read = std::nullopt;
};

// Each pattern becomes an EWS record, whose XML must contain the fragment in Sent, and that same
// record is then turned back into a pattern. Reading starts from the record and not from its XML.
TEST(RecordsTest, RecurrencesGoBothWays)
{
    using enum DayOfWeek;
    // A Monday. The date is sent as StartDate, without the time of day, so the start is passed
    // again for reading: the row ending on 30 June expects 09:30 back although EndDate holds a
    // date alone.
    const DateTime start = At("2023-08-21 09:30");
    // Week index -1 is written as Last, 1 as First and 2 as Second; months count from 1, so 3 is
    // March and 11 November. An ending by number gives NumberedRecurrence, one by date
    // EndDateRecurrence, and none NoEndRecurrence. The yearly XML has no Interval, so the pattern
    // of every second year loses its 2 when sent and is expected back with 1.
    const RecurrenceCase cases[] = {
        {"weekly", RecurrencePatternWeekly(1, std::nullopt, {Monday, Wednesday}),
         "<WeeklyRecurrence><Interval>1</Interval><DaysOfWeek>Monday Wednesday</DaysOfWeek></WeeklyRecurrence>"
         "<NoEndRecurrence><StartDate>2023-08-21</StartDate></NoEndRecurrence>"},
        {"last friday",
         RecurrencePatternRelativeMonthly(1, RecurrencePatternEnding{.ByNumber = 10}, RecurrenceDayOfWeekType::Friday,
                                          -1),
         "<RelativeMonthlyRecurrence><Interval>1</Interval><DaysOfWeek>Friday</DaysOfWeek>"
         "<DayOfWeekIndex>Last</DayOfWeekIndex></RelativeMonthlyRecurrence>"
         "<NumberedRecurrence><StartDate>2023-08-21</StartDate><NumberOfOccurrences>10</NumberOfOccurrences>"
         "</NumberedRecurrence>"},
        {"weekdays of the second week",
         RecurrencePatternRelativeMonthly(2, std::nullopt, RecurrenceDayOfWeekType::Weekday, 2),
         "<RelativeMonthlyRecurrence><Interval>2</Interval><DaysOfWeek>Weekday</DaysOfWeek>"
         "<DayOfWeekIndex>Second</DayOfWeekIndex>"},
        {"ends 30 June", RecurrencePatternDaily(1, RecurrencePatternEnding{.ByDate = At("2024-06-30 09:30")}),
         "<EndDateRecurrence><StartDate>2023-08-21</StartDate><EndDate>2024-06-30</EndDate></EndDateRecurrence>"},
        {"every second year", RecurrencePatternAbsoluteYearly(2, std::nullopt, 14, 3),
         "<AbsoluteYearlyRecurrence><DayOfMonth>14</DayOfMonth><Month>March</Month></AbsoluteYearlyRecurrence>",
         RecurrencePatternAbsoluteYearly(1, std::nullopt, 14, 3)},
        {"relative yearly",
         RecurrencePatternRelativeYearly(1, std::nullopt, RecurrenceDayOfWeekType::WeekendDay, 1, 11),
         "<RelativeYearlyRecurrence><DaysOfWeek>WeekendDay</DaysOfWeek><DayOfWeekIndex>First</DayOfWeekIndex>"
         "<Month>November</Month></RelativeYearlyRecurrence>"},
    };
    for (const RecurrenceCase& c : cases) {
        const Ews::RecurrenceType sent = Helper::GetExchangePattern(c.Pattern, start);
        EXPECT_THAT(Serializers::SerializeXmlElement(sent, "Recurrence").toStdString(), HasSubstr(c.Sent)) << c.Name;
        const auto read = Helper::GetRecurrencePattern(sent, start);
        ASSERT_TRUE(read) << c.Name;
        // value_or returns a copy; the const reference keeps it alive until the end of the loop
        // body.
        const RecurrencePatternBase& expected = c.Read.value_or(c.Pattern);
        EXPECT_EQ(read->PatternType, expected.PatternType) << c.Name;
        EXPECT_EQ(read->Interval, expected.Interval) << c.Name;
        EXPECT_EQ(read->Ending, expected.Ending) << c.Name;
        EXPECT_EQ(read->DaysOfWeek, expected.DaysOfWeek) << c.Name;
        EXPECT_EQ(read->DayOfWeekIndex, expected.DayOfWeekIndex) << c.Name;
        EXPECT_EQ(read->RecurrenceDayOfWeekType, expected.RecurrenceDayOfWeekType) << c.Name;
        EXPECT_EQ(read->MonthOfYear, expected.MonthOfYear) << c.Name;
    }
    // Input without an EWS counterpart must throw instead of being sent as something similar: a
    // list of dates, a month beyond 12, and a day name in lower case.
    EXPECT_ANY_THROW(Helper::GetExchangePattern(RecurrencePatternDatesList(1, std::nullopt), start));
    EXPECT_ANY_THROW(Helper::IntToMonthNamesType(13));
    EXPECT_ANY_THROW(Helper::ExchangeDayOfWeekTypeToRecurrenceDayOfWeekType("monday"));
}

class MappingTest : public testing::Test
{
protected:
    ScopedClock Time{"Europe/Amsterdam", "2023-08-15 10:00"};

    // Wraps the given elements in a CalendarItem, so a test names just what matters to it. The
    // mapping runs on a fresh appointment without a provider item and depends on the passed record
    // alone.
    static CachedAppointmentFields Map(const QString& children)
    {
        return CachedExchangeAppointment().MapToAppointmentFieldValues(
            Serializers::DeserializeXml<CalendarItemType>("<CalendarItem>" + children + "</CalendarItem>"));
    }
};

TEST_F(MappingTest, RepliesRemindersAndPeople)
{
    // For a meeting, Organizer marks the user as organizer and counts as Accept. The 15 minutes
    // are ignored because ReminderIsSet is false.
    const auto organised = Map("<Start>2023-08-21T10:00:00Z</Start><IsMeeting>true</IsMeeting>"
                               "<MyResponseType>Organizer</MyResponseType><ReminderIsSet>false</ReminderIsSet>"
                               "<ReminderMinutesBeforeStart>15</ReminderMinutesBeforeStart>"
                               "<NetShowUrl>https://meet/1</NetShowUrl>");
    EXPECT_TRUE(organised.IsUserOrganizer);
    EXPECT_EQ(organised.RsvpStatus, RsvpType::Accept);
    EXPECT_EQ(organised.ReminderMinutesBeforeStart, std::nullopt);
    EXPECT_EQ(organised.MeetingUrl, "https://meet/1");

    // The reminder is set, but abc is no number, so the result is no reminder and no exception. Of
    // three attendees the empty one is dropped, leaving the required a@x first and the optional
    // c@x second.
    const auto unanswered =
        Map("<IsMeeting>true</IsMeeting><MyResponseType>NoResponseReceived</MyResponseType>"
            "<ReminderIsSet>true</ReminderIsSet><ReminderMinutesBeforeStart>abc"
            "</ReminderMinutesBeforeStart>"
            "<RequiredAttendees><Attendee><Mailbox><Name>A</Name><EmailAddress>a@x</EmailAddress>"
            "</Mailbox><ResponseType>Decline</ResponseType></Attendee><Attendee /></RequiredAttendees>"
            "<OptionalAttendees><Attendee><Mailbox><EmailAddress>c@x</EmailAddress></Mailbox>"
            "</Attendee></OptionalAttendees>");
    EXPECT_EQ(unanswered.RsvpStatus, RsvpType::NotReplied);
    EXPECT_FALSE(unanswered.IsUserOrganizer);
    EXPECT_EQ(unanswered.ReminderMinutesBeforeStart, std::nullopt);
    ASSERT_EQ(unanswered.Invitees.size(), 2);
    EXPECT_EQ(unanswered.Invitees[0].Response, RsvpType::Decline);
    EXPECT_EQ(unanswered.Invitees[1].EmailAddress, "c@x");

    // Without IsMeeting the same Organizer response gives no status, and an organizer with a name
    // but no address is left out.
    const auto plain = Map("<MyResponseType>Organizer</MyResponseType><Organizer><Mailbox><Name>B</Name></Mailbox>"
                           "</Organizer><ReminderIsSet>true</ReminderIsSet>"
                           "<ReminderMinutesBeforeStart>30</ReminderMinutesBeforeStart>");
    EXPECT_EQ(plain.RsvpStatus, RsvpType::None);
    EXPECT_FALSE(plain.Organizer);
    EXPECT_EQ(plain.ReminderMinutesBeforeStart, 30);

    EXPECT_ANY_THROW(Map("<CalendarItemType>Other</CalendarItemType>"));
}

// The flag alone is not enough; the start must also be local midnight. 22:00Z on the 20th is 00:00
// on the 21st in Amsterdam, so that item is all-day. 00:00Z on the 21st is 02:00 there, so the
// other is timed.
TEST_F(MappingTest, AnAllDayItemOfAnotherZoneIsTimed)
{
    EXPECT_TRUE(Map("<Start>2023-08-20T22:00:00Z</Start><IsAllDayEvent>true</IsAllDayEvent>").IsAllDay);
    EXPECT_FALSE(Map("<Start>2023-08-21T00:00:00Z</Start><IsAllDayEvent>true</IsAllDayEvent>").IsAllDay);
}

TEST_F(MappingTest, TheDebugCopyHoldsNothingPersonal)
{
    CachedExchangeAppointment series;
    // Personal text sits in the item, in its people and also in the nested item of a changed
    // occurrence, so its removal has to reach into ModifiedOccurrences.
    series.SetProviderItem(Serializers::DeserializeXml<CalendarItemType>(
        "<CalendarItem><ItemId Id=\"S\" /><Subject>Secret plan</Subject><Body BodyType=\"Text\">Secret body</Body>"
        "<Start>2023-08-21T10:00:00Z</Start><End>2023-08-21T11:00:00Z</End><Location>Secret place</Location>"
        "<DisplayTo>Bo Lee</DisplayTo><IsMeeting>true</IsMeeting><CalendarItemType>RecurringMaster</CalendarItemType>"
        "<Organizer><Mailbox><Name>Bo Lee</Name><EmailAddress>bo@example.org</EmailAddress></Mailbox></Organizer>"
        "<RequiredAttendees><Attendee><Mailbox><Name>Cy</Name><EmailAddress>cy@example.org</EmailAddress></Mailbox>"
        "</Attendee></RequiredAttendees><MeetingWorkspaceUrl>https://secret/</MeetingWorkspaceUrl>"
        "<Recurrence><DailyRecurrence><Interval>1</Interval></DailyRecurrence><NoEndRecurrence>"
        "<StartDate>2023-08-21</StartDate></NoEndRecurrence></Recurrence>"
        "<ModifiedOccurrences><Occurrence><ItemId Id=\"O\" /><Start>2023-08-22T10:00:00Z</Start>"
        "<End>2023-08-22T11:00:00Z</End><OriginalStart>2023-08-22T10:00:00Z</OriginalStart><CalendarItem>"
        "<Subject>Secret moved</Subject><Location>Secret room</Location><RequiredAttendees><Attendee><Mailbox>"
        "<EmailAddress>di@example.org</EmailAddress></Mailbox></Attendee></RequiredAttendees></CalendarItem>"
        "</Occurrence></ModifiedOccurrences></CalendarItem>"));
    const std::string debug = series.GetRecurrenceDebugData().toStdString();
    // The search is case-sensitive: Secret covers subjects, body and places, while the lower-case
    // address needs an entry of its own.
    for (const char* personal :
         {"Secret", "Bo Lee", "bo@example.org", "cy@example.org", "di@example.org", "https://secret"})
        EXPECT_THAT(debug, testing::Not(HasSubstr(personal))) << personal;
    EXPECT_THAT(debug, HasSubstr("DailyRecurrence"));
    EXPECT_THAT(debug, HasSubstr("Modfied subject"));
}

TEST_F(MappingTest, RecordsOfSentOccurrencesReplaceTheirOwn)
{
    CachedExchangeAppointment series;
    series.SetProviderItem(CalendarItemType{});
    // Both records carry id O1 and the same last time, 08:00Z, and differ in start and end. The
    // second must replace the first, which leaves one record starting at 12:00Z.
    series.UpdateModifiedOccurrences(
        {{"O1"}, At("2023-08-22 10:00Z"), At("2023-08-22 11:00Z"), At("2023-08-22 08:00Z")});
    series.UpdateModifiedOccurrences(
        {{"O1"}, At("2023-08-22 12:00Z"), At("2023-08-22 13:00Z"), At("2023-08-22 08:00Z")});
    // Recording the same deletion twice must leave a single entry.
    series.UpdateDeletedOccurrences({At("2023-08-23 08:00Z")});
    series.UpdateDeletedOccurrences({At("2023-08-23 08:00Z")});
    ASSERT_EQ(series.Item().ModifiedOccurrences->size(), 1);
    EXPECT_EQ(series.Item().ModifiedOccurrences->front().Start, At("2023-08-22 12:00Z"));
    EXPECT_EQ(series.Item().DeletedOccurrences->size(), 1);
}

} // namespace
} // namespace Brevant
