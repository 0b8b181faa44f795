#pragma once

#include "common/time/DateTime.h"

#include <QStringList>

namespace Brevant {

QUILLON_NAMED_ENUM(TimeDisplayFormat, Hours24, Hours12AmPm)

/// Times of day as the views show them, with 12 or 24 hours. Safe on any thread.
namespace TimeConfiguration {

/// 24 hours until it is set.
Brevant::TimeDisplayFormat TimeDisplayFormat();
void SetTimeDisplayFormat(Brevant::TimeDisplayFormat format);

/// The two parts of the label of each of the 24 hours: "13" and "00", or "1" and "PM".
QStringList Hours();
QStringList Minutes();

/// Formats for `Culture::Format`, with one and with two digits for the hour.
QString TimeFormatStringH();
QString TimeFormatStringHH();

/// "9:30" or "9:30a"
QString ToTimeFormatH(DateTime time);
/// "09:30" or " 9:30a"
QString ToTimeFormatHH(DateTime time);
/// "tuesday 9:30a"
QString ToTimeFormatHwithDayName(DateTime time);

/// Puts a blank before a time whose hour has one digit, to align it with those that have two.
QString AddLeadingSpace(const QString& timeString);

} // namespace TimeConfiguration
} // namespace Brevant
