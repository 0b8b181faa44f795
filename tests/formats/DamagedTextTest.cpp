#include "formats/feed/iCalendarParser.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/icalendar/Serializer.h"
#include "formats/lines/ParseException.h"
#include "formats/vcard/VCard.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <random>

namespace Brevant::ICal {
namespace {

const QString kCalendar = R"(BEGIN:VCALENDAR
BEGIN:VEVENT
DTSTART;TZID="Europe/Berlin":20240315T093000
DURATION:P1DT2H
SUMMARY:a\,b
ATTENDEE;CN="x;y";MEMBER="m:a","m:b":mailto:a@x
RRULE:FREQ=MONTHLY;INTERVAL=2;COUNT=9;BYDAY=-1SA,-1SU;BYSETPOS=-1
EXDATE:20240316T093000Z,20240317T093000+0100
BEGIN:VALARM
TRIGGER:-PT15M
BEGIN:X
END:X
END:VALARM
END:VEVENT
END:VCALENDAR
)";

QString Damaged(QString text, std::mt19937& random)
{
    static const QStringList pieces{";", ":", ",",           "=", "\"", "\\",     "\n",       "\r", "\n ",
                                    "-", "0", "99999999999", "T", "Z",  "\nEND:", "\nBEGIN:", "🎂",  ""};
    for (auto count = random() % 3 + 1; count > 0; --count)
        text.replace(qsizetype(random() % size_t(text.size())), qsizetype(random() % 3),
                     pieces[qsizetype(random() % size_t(pieces.size()))]);
    return text;
}

/// True when the text was read. Any error but a `ParseException` fails the test.
bool ReadsOrRefuses(const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const ParseException&) {
        return false;
    }
}

TEST(DamagedText, IsReadOrRefusedAndWhatIsWrittenCanBeReadAgain)
{
    const TemporaryHome home;
    std::mt19937 random(5545);
    int readCount = 0;
    for (int round = 0; round < 5000; ++round) {
        const QString text = Damaged(kCalendar, random);
        SCOPED_TRACE(text.toStdString());

        CalendarCollection calendars;
        readCount += ReadsOrRefuses([&] { calendars = Serializer::Deserialize(text); });
        for (const Calendar& calendar : calendars)
            ASSERT_EQ(Serializer::Deserialize(Serializer::Serialize(calendar)).at(0).Events.size(),
                      calendar.Events.size());

        ReadsOrRefuses([&] {
            for (const VEvent& event : iCalendarParser::Parse(text).Events) {
                const DateTime start = event.GetStartDateTime();
                InternetCalendarRecurrenceHelper(event.GetRecurrenceLines())
                    .GetRecurrencePattern(start, event.GetRuleZone())
                    .GetRecurrenceEndDate(start, event.GetEndDateTime() - start);
            }
        });
        ReadsOrRefuses([&] {
            VCard::Deserialize(
                Damaged("BEGIN:VCARD\nEMAIL;A=\"b\":c\nBDAY:1990-05-17\nREV:19900517\nEND:VCARD", random));
        });
    }
    EXPECT_GT(readCount, 500) << "the damage must leave enough to read";
}

} // namespace
} // namespace Brevant::ICal
