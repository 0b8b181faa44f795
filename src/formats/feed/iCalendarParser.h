#pragma once

#include "formats/feed/VCalendar.h"

#include <QByteArray>

/// The light reader for feeds and opened files. It throws `ParseException` for a text that is no calendar or is cut
/// short; a broken event only ends up in `UnreadableEvents`, and a line outside the events that cannot be read is only
/// noted in `SkippedLines`.
namespace Brevant::ICal::iCalendarParser {

VCalendar Parse(QStringView text);
/// The bytes are UTF-8 unless a byte-order mark says otherwise.
VCalendar ParseBytes(const QByteArray& bytes);

} // namespace Brevant::ICal::iCalendarParser
