#include "common/errors/Exception.h"
#include "common/serialization/JsonUtility.h"
#include "providers/microsoft/calendar/EventMapping.h"
#include "providers/microsoft/calendar/MicrosoftRecurrenceHelper.h"
#include "providers/microsoft/records/Task.h"
#include "support/base/Testing.h"

namespace Brevant::Microsoft {
namespace {

using namespace MicrosoftRecurrenceHelper;
using DayType = RecurrenceDayOfWeekType;

template <class Record>
Record Read(QString json)
{
    return JsonUtility::DecodeJson<Record>(json.replace('\'', '"'));
}

class MappingTest : public testing::Test
{
protected:
    /// The values of an event from Graph with these members, after it was stored and read back.
    IAppointmentFields FieldsOf(const QString& members) const
    {
        const QString time = "{'dateTime':'2023-08-19T10:00:00','timeZone':'UTC'}";
        const ProviderItem received = Read<Event>("{'start':" + time + ",'end':" + time + ',' + members + '}');
        return ToAppointmentFields(Graph,
                                   ProviderItem::FromXml(ProviderItemType::Of<Event>(), received.ToXml()).As<Event>());
    }

    ScopedClock Time{"Europe/Amsterdam"};
    const Dialect& Graph = Dialect::Of(AccountType::MicrosoftGraph);
    const Dialect& Outlook = Dialect::Of(AccountType::Microsoft);
    const DateTime SeriesStart = At("2023-08-31 09:30");
};

TEST_F(MappingTest, Times)
{
    const std::pair<const char*, const char*> cases[] = {
        {"'start':{'dateTime':'2023-08-19T10:00:00.0000000','timeZone':'UTC'}", "2023-08-19 12:00"},
        {"'start':{'dateTime':'2023-08-19T00:00:00.0000000','timeZone':'UTC'},'isAllDay':true", "2023-08-19"},
        {"'start':{'dateTime':'2023-08-19T10:00:00.5','timeZone':'W. Europe Standard Time'}", "2023-08-19 10:00"},
        {"'start':{'dateTime':'2023-08-19T10:00:00-04:00','timeZone':'Eastern Standard Time'}", "2023-08-19 16:00"},
        {"'start':{'dateTime':'2023-08-19T10:00:00Z'}", "2023-08-19 12:00"},
    };
    for (const auto& [members, start] : cases)
        EXPECT_EQ(FieldsOf(members).StartDateTime, At(start)) << members;
    EXPECT_THROW(FieldsOf("'start':null"), FormatException);

    EXPECT_EQ((TaskDateTimeTimeZone{"2023-08-19T22:00:00.0000000", "UTC"}.GetLocalTime()), At("2023-08-20"));
    EXPECT_EQ((TaskDateTimeTimeZone{"2023-08-19T22:00:00", "utc"}.GetLocalTime()), At("2023-08-19 22:00"));
    EXPECT_THROW((TaskDateTimeTimeZone{"2023-08-19", "UTC"}.GetLocalTime()), FormatException);
}

TEST_F(MappingTest, DescriptionReminderAndColour)
{
    EXPECT_EQ(FieldsOf("'body':{'contentType':'Html','content':'a &amp; <b>b</b>'}").Description.trimmed(), "a & b");
    EXPECT_EQ(FieldsOf("'body':{'content':'a <b>'}").Description, "a <b>");
    EXPECT_EQ(FieldsOf("'isReminderOn':true,'reminderMinutesBeforeStart':0").ReminderMinutesBeforeStart, 0);
    EXPECT_FALSE(FieldsOf("'isReminderOn':false,'reminderMinutesBeforeStart':15").ReminderMinutesBeforeStart);
    EXPECT_EQ(FieldsOf("'categories':['Blue','#QC107']").AppointmentCategoryID, 107);
    EXPECT_FALSE(FieldsOf("'categories':['#QCx','#QC107']").AppointmentCategoryID);
    EXPECT_FALSE(FieldsOf("'categories':['#QC999']").AppointmentCategoryID);
}

TEST_F(MappingTest, Meetings)
{
    const IAppointmentFields alone = FieldsOf("'attendees':[],'responseStatus':{'response':'notResponded'}");
    EXPECT_TRUE(alone.IsUserOrganizer && !alone.IsMeeting && alone.RsvpStatus == RsvpType::None);

    const QString people = "'onlineMeeting':{'joinUrl':'https://example.org/join'},"
                           "'organizer':{'emailAddress':{'name':'Boss','address':'boss@x'}},'attendees':["
                           "{'emailAddress':{'address':'boss@x'}},"
                           "{'emailAddress':{'name':'Bo','address':'bo@x'},'status':{'response':'declined'}}],";
    const IAppointmentFields invitation = FieldsOf(people + "'responseStatus':{'response':'none'}");
    EXPECT_TRUE(invitation.IsMeeting && !invitation.IsUserOrganizer);
    EXPECT_EQ(invitation.RsvpStatus, RsvpType::NotReplied);
    EXPECT_EQ(invitation.MeetingUrl, "https://example.org/join");
    EXPECT_EQ(invitation.Organizer, (MeetingPerson{"Boss", "boss@x", RsvpType::Accept}));
    EXPECT_THAT(invitation.Invitees, testing::ElementsAre(MeetingPerson{"Bo", "bo@x", RsvpType::Decline}));

    const IAppointmentFields own = FieldsOf(people + "'isOrganizer':true,'responseStatus':{'response':'none'}");
    EXPECT_TRUE(own.IsUserOrganizer && own.RsvpStatus == RsvpType::Accept);
}

TEST_F(MappingTest, EachPatternGoesBothWays)
{
    const std::pair<RecurrencePatternBase, const char*> cases[] = {
        {RecurrencePatternDaily(3, {{.ByDate = At("2023-12-31 09:30")}}),
         "{'pattern':{'type':'daily','interval':3},'range':{'type':'endDate','endDate':'2023-12-31'}}"},
        {RecurrencePatternWeekly(2, {}, {DayOfWeek::Monday, DayOfWeek::Sunday}),
         "{'pattern':{'type':'weekly','interval':2,'daysOfWeek':['Monday','Sunday']},'range':{'type':'noEnd'}}"},
        {RecurrencePatternAbsoluteMonthly(1, {}, 31),
         "{'pattern':{'type':'absoluteMonthly','interval':1,'dayOfMonth':31},'range':{'type':'noEnd'}}"},
        {RecurrencePatternRelativeMonthly(1, {{.ByNumber = 10}}, DayType::Weekday, -1),
         "{'pattern':{'type':'relativeMonthly','interval':1,'index':'last',"
         "'daysOfWeek':['Monday','Tuesday','Wednesday','Thursday','Friday']},"
         "'range':{'type':'numbered','numberOfOccurrences':10}}"},
        {RecurrencePatternRelativeMonthly(6, {}, DayType::WeekendDay, 1),
         "{'pattern':{'type':'relativeMonthly','interval':6,'index':'first','daysOfWeek':['Saturday','Sunday']},"
         "'range':{'type':'noEnd'}}"},
        {RecurrencePatternAbsoluteYearly(2, {}, 31, 8),
         "{'pattern':{'type':'absoluteYearly','interval':2,'dayOfMonth':31,'month':8},'range':{'type':'noEnd'}}"},
        {RecurrencePatternRelativeYearly(4, {}, DayType::Thursday, 4, 11),
         "{'pattern':{'type':'relativeYearly','interval':4,'index':'fourth','daysOfWeek':['Thursday'],'month':11},"
         "'range':{'type':'noEnd'}}"},
    };
    for (const auto& [pattern, json] : cases) {
        auto expected = Read<MSPatternedRecurrence>(json);
        EXPECT_TRUE(GetRecurrencePattern(Graph, SeriesStart, expected) == pattern) << json;

        expected.Range.StartDate = At("2023-08-31");
        expected.Range.RecurrenceTimeZone = "W. Europe Standard Time";
        EXPECT_EQ(JsonUtility::EncodeJson(GetMicrosoftPattern(Graph, SeriesStart, pattern)),
                  JsonUtility::EncodeJson(expected));
    }
}

TEST_F(MappingTest, OutlookWritesRulesWithCapitals)
{
    const auto pattern = RecurrencePatternRelativeMonthly(1, {{At("2024-01-01"), 10}}, DayType::Friday, -1);
    EXPECT_EQ(JsonUtility::EncodeJson(GetMicrosoftPattern(Outlook, SeriesStart, pattern)),
              R"({"Pattern":{"Type":"RelativeMonthly","DayOfMonth":0,"DaysOfWeek":["Friday"],"Index":"Last",)"
              R"("Interval":1,"Month":0},"Range":{"Type":"Numbered","NumberOfOccurrences":10,)"
              R"("RecurrenceTimeZone":"W. Europe Standard Time","StartDate":"2023-08-31"}})");
}

TEST_F(MappingTest, OddRules)
{
    const auto read = [&](const char* json) {
        return GetRecurrencePattern(Graph, SeriesStart, Read<MSPatternedRecurrence>(json));
    };
    EXPECT_EQ(read("{'pattern':{'type':'absoluteYearly','interval':0}}").Interval, 1);
    EXPECT_THAT(read("{'pattern':{'type':'weekly','daysOfWeek':['monday','WEDNESDAY']}}").DaysOfWeek,
                testing::ElementsAre(DayOfWeek::Monday, DayOfWeek::Wednesday));
    for (const char* json : {"{'pattern':{'type':'Daily'}}", "{'pattern':{'type':'relativeYearly','daysOfWeek':[]}}",
                             "{'pattern':{'type':'daily'},'range':{'type':'endDate','endDate':null}}"})
        EXPECT_THROW(read(json), FormatException) << json;

    // Days that no set of a relative pattern holds make the rule that RFC 5545 writes for them.
    const auto some = read("{'pattern':{'type':'relativeYearly','interval':2,'index':'second','month':3,"
                           "'daysOfWeek':['monday','wednesday']}}");
    EXPECT_EQ(some, RecurrencePatternRule("FREQ=YEARLY;INTERVAL=2;BYDAY=MO,WE;BYSETPOS=2;BYMONTH=3", {}));
    const MSRecurrencePattern written = GetMicrosoftPattern(Graph, SeriesStart, some).Pattern;
    EXPECT_EQ(written.Type, "relativeYearly");
    EXPECT_EQ(written.Interval, 2);
    EXPECT_EQ(written.Index, "second");
    EXPECT_EQ(written.Month, 3);
    EXPECT_THAT(written.DaysOfWeek, testing::ElementsAre("Monday", "Wednesday"));

    for (const auto& pattern :
         {RecurrencePatternDatesList(1, {}), RecurrencePatternRelativeMonthly(1, {}, DayType::Monday, 5),
          RecurrencePatternRule("FREQ=HOURLY", {}), RecurrencePatternRelativeMonthly(1, {}, DayType(8), 1)})
        EXPECT_THROW(GetMicrosoftPattern(Graph, SeriesStart, pattern), Exception);
}

} // namespace
} // namespace Brevant::Microsoft
