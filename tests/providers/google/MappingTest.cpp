#include "GoogleFixture.h"
#include "common/serialization/JsonUtility.h"
#include "providers/google/calendar/CachedGoogleAppointment.h"
#include "providers/google/calendar/EventMapping.h"
#include "providers/google/records/Person.h"

namespace Brevant {
namespace {

using namespace Google;

using MappingTest = InAmsterdam;

TEST_F(MappingTest, ColoursAndAnswersHaveTheirCounterparts)
{
    const std::pair<QString, std::optional<int>> colors[] = {
        {"9", 101}, {"1", 102}, {"8", 111}, {"3", 110}, {"12", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}};
    for (const auto& [colorId, category] : colors)
        EXPECT_EQ(ConvertGoogleColorIDtoQuillonColorID(colorId), category) << colorId.toStdString();
    EXPECT_EQ(ConvertQuillonColorIDtoGoogleColorID(111), "8");
    EXPECT_EQ(ConvertQuillonColorIDtoGoogleColorID(5), "");
    EXPECT_EQ(ConvertQuillonColorIDtoGoogleColorID(std::nullopt), "");

    const std::pair<const char*, RsvpType> answers[] = {
        {"needsAction", RsvpType::NotReplied}, {"accepted", RsvpType::Accept}, {"tentative", RsvpType::Tentative},
        {"declined", RsvpType::Decline},       {"Accepted", RsvpType::None},   {"", RsvpType::None}};
    for (const auto& [status, rsvp] : answers)
        EXPECT_EQ(GetRsvpType(status), rsvp) << status;
}

TEST_F(MappingTest, OnlyAPopUpIsAReminderOfTheCalendar)
{
    using Extensions::GetPopupReminderInMinutes;
    EXPECT_EQ(GetPopupReminderInMinutes(Reminders{{"email", 30}, {"POPUP", 15}, {"popup", 5}}), 15);
    EXPECT_FALSE(GetPopupReminderInMinutes(Reminders{{"email", 30}}));
    EXPECT_FALSE(GetPopupReminderInMinutes(std::nullopt));
    EXPECT_EQ(AddNonPopupReminders(Reminders{{"email", 30}, {"Popup", 15}, {"sms", 5}}),
              (Reminders{{"email", 30}, {"sms", 5}}));
}

TEST_F(MappingTest, ADayAndAMomentAreBothWrittenTheOneAbsentAsNull)
{
    EventDateTime day;
    day.date = At("2024-03-05 00:00");
    EXPECT_EQ(JsonUtility::EncodeJson(day), R"({"date":"2024-03-05","dateTime":null})");
    EventDateTime moment;
    moment.dateTime = At("2024-03-05 09:30");
    EXPECT_EQ(JsonUtility::EncodeJson(moment), R"({"date":null,"dateTime":"2024-03-05T09:30:00+01:00"})");

    PatchEvent patch{.summary = QString("Lunch"), .colorId = Null<QString>()};
    EXPECT_EQ(JsonUtility::EncodeJson(patch), R"({"summary":"Lunch","colorId":null})");
}

TEST_F(MappingTest, AnEventIsAllDayByItsDayOrByMidnightOnTheDevicesClock)
{
    const std::pair<const char*, bool> cases[] = {
        {"{'start':{'date':'2023-08-19'}, 'end':{'date':'2023-08-20'}}", true},
        {"{'start':{'dateTime':'2023-08-19T00:00:00+02:00'}, 'end':{'dateTime':'2023-08-20T00:00:00+02:00'}}", true},
        {"{'start':{'dateTime':'2023-08-18T22:00:00Z'}, 'end':{'dateTime':'2023-08-19T22:00:00Z'}}", true},
        {"{'start':{'dateTime':'2023-08-19T00:00:00Z'}, 'end':{'dateTime':'2023-08-20T00:00:00Z'}}", false},
        {"{'start':{'dateTime':'2023-08-19T00:00:00+02:00'}, 'end':{'dateTime':'2023-08-19T10:00:00+02:00'}}", false},
    };
    for (const auto& [json, isAllDay] : cases) {
        const auto event = JsonUtility::DecodeJson<Google::Event>(QString(json).replace('\'', '"'));
        EXPECT_EQ(event.IsAllDay(), isAllDay) << json;
    }
}

TEST_F(MappingTest, TheStoredEventKeepsItsDay)
{
    Google::Event event;
    event.id = "e";
    event.start = EventDateTime{.date = At("2023-08-19 00:00")};
    event.end = EventDateTime{.dateTime = At("2023-08-19 12:00")};
    const QString xml = ProviderItem(event).ToXml();
    EXPECT_THAT(xml.toStdString(), testing::HasSubstr("<date>2023-08-19</date>"));
    const ProviderItem item = ProviderItem::FromXml(ProviderItemType::Of<Google::Event>(), xml);
    const auto& stored = item.As<Google::Event>();
    EXPECT_EQ(stored.start->date, At("2023-08-19 00:00"));
    EXPECT_FALSE(stored.start->dateTime);
    EXPECT_FALSE(stored.end->date);
    EXPECT_EQ(stored.end->GetDateTime(), At("2023-08-19 12:00"));

    const QString older = QString(xml).replace("<date>2023-08-19</date>", "<date>2023-08-19T00:00:00</date>");
    EXPECT_EQ(ProviderItem::FromXml(ProviderItemType::Of<Google::Event>(), older).As<Google::Event>().start->date,
              At("2023-08-19 00:00"));
    const QString empty = QString(xml).replace("<date>2023-08-19</date>", "<date></date>");
    EXPECT_FALSE(ProviderItem::FromXml(ProviderItemType::Of<Google::Event>(), empty).As<Google::Event>().start->date);
}

TEST_F(MappingTest, ABirthdayNeedsAPrimaryDateWithAMonthAndADay)
{
    const auto person = JsonUtility::DecodeJson<Person>(
        R"({"birthdays":[{"metadata":{"primary":false},"date":{"month":1,"day":2}},
                         {"metadata":{"primary":true},"date":{"year":0,"month":3,"day":4},"text":"4 March"}]})");
    EXPECT_EQ(person.birthdays->at(1).Text, "4 March");
    EXPECT_EQ(PersonExtensions::GetBirthDay(&person)->month, 3);
    const auto noDay = JsonUtility::DecodeJson<Person>(
        R"({"birthdays":[{"metadata":{"primary":true},"date":{"year":1990,"month":3,"day":0}}]})");
    EXPECT_FALSE(PersonExtensions::HasBirthDay(&noDay));
    EXPECT_FALSE(PersonExtensions::HasBirthDay(nullptr));
}

TEST_F(MappingTest, RecurrenceDebugDataTellsNothingPersonal)
{
    const auto eventOf = [](const char* json) {
        return JsonUtility::DecodeJson<Google::Event>(QString(json).replace('\'', '"'));
    };
    CachedGoogleAppointment series;
    series.SetProviderItem(
        eventOf("{'id':'s1', 'summary':'Dentist', 'location':'Town', 'description':'Bring card',"
                " 'attendees':[{'email':'bo@example.org'}], 'organizer':{'email':'ann@example.org'},"
                " 'start':{'dateTime':'2023-08-21T10:00:00Z'}, 'end':{'dateTime':'2023-08-21T11:00:00Z'},"
                " 'recurrence':['RRULE:FREQ=DAILY;COUNT=3']}"));
    series.UpdateModifiedOrDeletedOccurrences(
        eventOf("{'id':'s1_x', 'summary':'Dentist later', 'recurringEventId':'s1',"
                " 'creator':{'email':'ann@example.org'}, 'originalStartTime':{'dateTime':'2023-08-22T10:00:00Z'},"
                " 'start':{'dateTime':'2023-08-22T14:00:00Z'}, 'end':{'dateTime':'2023-08-22T15:00:00Z'}}"));

    const std::string debugData = series.GetRecurrenceDebugData().toStdString();
    for (const char* text : {"<summary>Subject Recurrence Error</summary>", "<location>Location Recurrence Error",
                             "<description>Body Recurrence Error", "<summary>Modified Subject Recurrence Error",
                             "RRULE:FREQ=DAILY;COUNT=3"})
        EXPECT_THAT(debugData, testing::HasSubstr(text));
    for (const char* text : {"Dentist", "Town", "Bring card", "example.org"})
        EXPECT_THAT(debugData, testing::Not(testing::HasSubstr(text)));
}

} // namespace
} // namespace Brevant
