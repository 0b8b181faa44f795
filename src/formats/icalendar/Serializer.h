#pragma once

#include "formats/icalendar/Calendar.h"

/// iCalendar text (RFC 5545) and its object model, in both directions.
namespace Brevant::ICal::Serializer {

/// Every VCALENDAR of the text; lines outside them are ignored. Throws `ParseException` when one cannot be read
/// or is cut short.
CalendarCollection Deserialize(QStringView text);

QString Serialize(const Calendar& calendar);

} // namespace Brevant::ICal::Serializer
