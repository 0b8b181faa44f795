#include "FuzzEntries.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant::Fuzz {
namespace {

/// An input that once broke a reader, as small as it still did.
struct Finding
{
    const char* Name;
    std::string_view Target;
    QByteArray Input;
};

const Finding kFindings[] = {
    {"LineFoldedOntoABlankOne", "icalendar", "BEGIN:VCALENDAR\n\n  :\nEND:VCALENDAR"},
    {"ParameterNameWithQuote", "icalendar", "BEGIN:VCALENDAR\nE;,\"=\":\nEND:VCALENDAR"},
    {"RuleWithEscape", "icalendar",
     "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20150703\nRRULE:\\\\\nEND:VEVENT\nEND:VCALENDAR"},
    {"OffsetOfMoreThanADay", "icalendar",
     "BEGIN:VCALENDAR\nBEGIN:VTIMEZONE\nBEGIN:STANDARD\nTZOFFSETFROM:+9999\nEND:STANDARD\nEND:VTIMEZONE\nEND:"
     "VCALENDAR"},
    {"ComponentEndWithoutColon", "icalendar", "BEGIN:VCALENDAR\nBEGIN:\nEND\nEND:VCALENDAR"},
    {"DateLastingAnHour", "icalendar",
     "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20130210\nDURATION:P1H\nEND:VEVENT\nEND:VCALENDAR"},
    {"RuleInAnotherCalendarScale", "rrule", "DTSTART;VALUE=DATE:20130210\nRRULE:RSCALE=CHINESE;FREQ=YEARLY"},
    {"SecondRuleAfterOneThatNoPatternHolds", "rrule",
     "DTSTART:20221021T200000\nRRULE:FREQ=WEEKLYnfo\nRRULE:FREQ=WEEKLY;BYDAY=FR"},
    {"SequenceOfAFeedEvent", "feed", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSEQUENCE:0\nEND:VEVENT\nEND:VCALENDAR"},
    {"ElementWithTwoPrefixes", "ews",
     "<s:Envelope><s:Body><m:GetItemResponse><m:ResponseMessages><m:GetItemResponseMessage><m:Items><t:CalendarItem>"
     "<t::ItemId Id=\"S\" /></t:CalendarItem></m:Items></m:GetItemResponseMessage></m:ResponseMessages>"
     "</m:GetItemResponse></s:Body></s:Envelope>"},
    {"NameStartingWithDigitAfterPrefix", "ews",
     "<s:Envelope><s:Body><m:GetItemResponse><m:ResponseMessages><m:GetItemResponseMessage><m:Items><t:CalendarItem>"
     "<t:2temId Id=\"S\" /></t:CalendarItem></m:Items></m:GetItemResponseMessage></m:ResponseMessages>"
     "</m:GetItemResponse></s:Body></s:Envelope>"},
};

void PrintTo(const Finding& finding, std::ostream* out)
{
    *out << finding.Target << ' ' << finding.Name;
}

class FuzzFindings : public testing::TestWithParam<Finding>
{
protected:
    const TemporaryHome home_;
};

TEST_P(FuzzFindings, AreReadOrRefusedAsTheReaderPromises)
{
    Prepare();
    EXPECT_NO_THROW(FindTarget(GetParam().Target).Read(GetParam().Input));
}

/// Ordinary inputs keep every promise that the entries check, so that what a fuzzer reports is a fault of the reader.
TEST(FuzzEntries, TakeOrdinaryInputs)
{
    const TemporaryHome home;
    Prepare();
    const std::pair<std::string_view, QByteArray> inputs[] = {
        {"icalendar", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\nDTSTART;TZID=Europe/Berlin:20240315T093000\r\n"
                      "DURATION:PT1H\r\nSUMMARY:a\\, b\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,FR;COUNT=9\r\n"
                      "EXDATE;TZID=Europe/Berlin:20240318T093000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
        {"feed", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20240315\nRRULE:FREQ=YEARLY\nEND:VEVENT\nEND:VCALENDAR\n"},
        {"vcard", "BEGIN:VCARD\nFN:A\nBDAY:1990-05-17\nEND:VCARD\n"},
        {"rrule",
         "DTSTART;TZID=Europe/Berlin:20240131T093000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\nEXDATE:20240331T073000Z"},
        {"html", "<html><body><p>a &amp; b</p><script>if (a < b) {}</script></body></html>"},
        {"multistatus", R"(<d:multistatus xmlns:d="DAV:"><d:response><d:href>/a%20b/</d:href><d:propstat><d:prop>)"
                        R"(<d:getetag>"1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>)"
                        R"(</d:response></d:multistatus>)"},
        {"ews", R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body )"
                R"(xmlns:m="http://schemas.microsoft.com/exchange/services/2006/messages" )"
                R"(xmlns:t="http://schemas.microsoft.com/exchange/services/2006/types"><m:GetItemResponse>)"
                R"(<m:ResponseMessages><m:GetItemResponseMessage ResponseClass="Success"><m:ResponseCode>NoError)"
                R"(</m:ResponseCode><m:Items><t:CalendarItem><t:ItemId Id="S" ChangeKey="1" /><t:Subject>a</t:Subject>)"
                R"(<t:Start>2024-03-04T08:30:00Z</t:Start><t:End>2024-03-04T09:30:00Z</t:End><t:IsMeeting>true)"
                R"(</t:IsMeeting><t:CalendarItemType>RecurringMaster</t:CalendarItemType><t:RequiredAttendees>)"
                R"(<t:Attendee><t:Mailbox><t:EmailAddress>b@example.org</t:EmailAddress></t:Mailbox></t:Attendee>)"
                R"(</t:RequiredAttendees><t:Recurrence><t:WeeklyRecurrence><t:Interval>1</t:Interval>)"
                R"(<t:DaysOfWeek>Monday</t:DaysOfWeek></t:WeeklyRecurrence><t:NumberedRecurrence><t:StartDate>)"
                R"(2024-03-04</t:StartDate><t:NumberOfOccurrences>5</t:NumberOfOccurrences></t:NumberedRecurrence>)"
                R"(</t:Recurrence><t:ModifiedOccurrences><t:Occurrence><t:ItemId Id="O" /><t:Start>)"
                R"(2024-03-11T10:00:00Z</t:Start><t:End>2024-03-11T11:00:00Z</t:End><t:OriginalStart>)"
                R"(2024-03-11T08:30:00Z</t:OriginalStart></t:Occurrence></t:ModifiedOccurrences>)"
                R"(<t:DeletedOccurrences><t:DeletedOccurrence><t:Start>2024-03-18T08:30:00Z</t:Start>)"
                R"(</t:DeletedOccurrence></t:DeletedOccurrences></t:CalendarItem></m:Items>)"
                R"(</m:GetItemResponseMessage></m:ResponseMessages></m:GetItemResponse></s:Body></s:Envelope>)"},
    };
    for (const auto& [target, input] : inputs) {
        EXPECT_NO_THROW(FindTarget(target).Read(input)) << target;
        EXPECT_NO_THROW(FindTarget(target).Read("")) << target;
    }
    EXPECT_EQ(Targets().size(), std::size(inputs)) << "every fuzzer is tried here";
}

INSTANTIATE_TEST_SUITE_P(, FuzzFindings, testing::ValuesIn(kFindings),
                         [](const auto& info) { return std::string(info.param.Target) + "_" + info.param.Name; });

} // namespace
} // namespace Brevant::Fuzz
