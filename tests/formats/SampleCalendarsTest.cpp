#include "formats/feed/iCalendarParser.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/icalendar/Serializer.h"
#include "formats/lines/ParseException.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QDir>
#include <QFile>

namespace Brevant::ICal {
namespace {

/// Calendars that others have written, many broken on purpose. They are not part of the project: the test runs when
/// QUILLON_SAMPLE_CALENDARS names their folder.
QStringList SampleFiles()
{
    const QString folder = qEnvironmentVariable("QUILLON_SAMPLE_CALENDARS");
    if (folder.isEmpty())
        return {};
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.ics"}, QDir::Files, QDir::Name))
        files += file.absoluteFilePath();
    return files;
}

/// Any error but a `ParseException` fails the test.
template <class Read>
void ReadOrRefuse(Read read)
{
    try {
        read();
    } catch (const ParseException&) {
    }
}

/// Expands a year of every series, which is where a rule that never advances would hang. `definitions` are those of
/// the zones that the system does not know.
void ExpandSeries(const QStringList& lines, DateTime start, const std::vector<TimeZone>& definitions)
{
    ReadOrRefuse([&] {
        const RecurrencePatternBase pattern =
            InternetCalendarRecurrenceHelper(lines, definitions).GetRecurrencePattern(start);
        pattern.ExpandRecurrenceStartDates(start, TimeSpan::FromHours(1), start, start.AddYears(1));
    });
}

TEST(SampleCalendars, AreReadOrRefusedAndWhatIsReadIsWrittenAgain)
{
    const TemporaryHome home;
    const ScopedClock clock{"Europe/Berlin", "2024-03-01 12:00"};
    const QStringList files = SampleFiles();
    if (files.isEmpty())
        GTEST_SKIP() << "QUILLON_SAMPLE_CALENDARS names no folder of calendars";

    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        ReadOrRefuse([&] {
            const CalendarCollection calendars = Serializer::Deserialize(QString::fromUtf8(bytes));
            for (const Calendar& calendar : calendars) {
                const CalendarCollection again = Serializer::Deserialize(Serializer::Serialize(calendar));
                ASSERT_EQ(again.size(), 1u);
                EXPECT_EQ(again.front().Events.size(), calendar.Events.size());
                for (const Event& event : calendar.Events) {
                    if (event.IsSeries())
                        ExpandSeries(event.GetRecurrenceLines(), event.Start.ToLocal(event.TimeZones), event.TimeZones);
                }
            }
        });

        ReadOrRefuse([&] {
            const VCalendar feed = iCalendarParser::ParseBytes(bytes);
            for (const VEvent& event : feed.Events) {
                ReadOrRefuse([&] {
                    const DateTime start = event.GetStartDateTime();
                    event.GetEndDateTime();
                    if (event.IsSeries())
                        ExpandSeries(event.GetRecurrenceLines(), start, event.TimeZones);
                });
            }
        });
    }
}

} // namespace
} // namespace Brevant::ICal
