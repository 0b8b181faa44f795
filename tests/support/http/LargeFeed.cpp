#include "support/http/LargeFeed.h"

#include <QDate>

namespace Brevant {

QString LargeFeed(int appointments)
{
    const char* const zones[] = {"Europe/Berlin", "America/New_York", "Asia/Tokyo"};
    const QDateTime first(QDate::currentDate().addDays(-150), QTime(0, 0));
    QString text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quillon//Benchmark//EN\r\n";
    text.reserve(qsizetype(appointments) * 260);
    for (int number = 0; number < appointments; ++number) {
        const QDateTime start = first.addDays(number % 560).addSecs(3600 * (7 + number % 12));
        text += QString("BEGIN:VEVENT\r\nUID:event-%1@example.org\r\nDTSTAMP:20240101T000000Z\r\n"
                        "DTSTART;TZID=%2:%3\r\nDURATION:PT1H\r\nSUMMARY:Appointment %1\r\n"
                        "LOCATION:Room 4\\, second floor\r\nDESCRIPTION:Bring the report\\, printed twice\r\n"
                        "%4END:VEVENT\r\n")
                    .arg(QString::number(number), zones[number % 3], start.toString("yyyyMMddTHHmmss"),
                         number % 20 == 0 ? "RRULE:FREQ=WEEKLY;COUNT=20\r\n" : "");
    }
    return text + "END:VCALENDAR\r\n";
}

} // namespace Brevant
