#pragma once

#include "common/time/DateTime.h"

#include <QLocale>
#include <optional>

/// How the user writes dates and times. Safe on any thread.
namespace Brevant::Culture {

/// The user's locale for dates and times; American English where none is set.
QLocale Current();

/// Replaces the locale for a test; none goes back to the user's.
void Override(const std::optional<QLocale>& locale);

/// The culture's language tag, such as "en-US".
QString Name();

/// Formats with the culture's names and separators.
///
/// A format of one letter is one of the culture's own: "d" short date, "D" long date, "t" short time,
/// "f" long date and short time, "g" short date and short time, "m" or "M" month and day, "y" or "Y"
/// month and year. A longer one is made of d to dddd, M to MMMM, yy, yyyy, H, HH, h, hh, m, mm, s, ss,
/// t (first letter of the designator), tt, "/" and ":" (the culture's separators) and 'quoted' text;
/// "%d" is the single field d.
QString Format(DateTime value, const QString& format);

QString ShortDatePattern();
QString LongDatePattern();
QString ShortTimePattern();
QString TimeSeparator();
bool Uses12HourClock();

/// "AM" and "PM" for a culture that has no designators of its own.
QString AmDesignator();
QString PmDesignator();

} // namespace Brevant::Culture

namespace Brevant::RegionHelper {

/// The two-letter code of the user's region in upper case; empty when it is not known.
QString GetHomeRegionAbbreviation();

} // namespace Brevant::RegionHelper
