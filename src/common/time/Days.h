#pragma once

#include "common/time/DateTime.h"

#include <QStringList>
#include <vector>

namespace Brevant::Days {

/// Reads English day names in any letter case; throws "Unknown day: " for anything else.
std::vector<DayOfWeek> ParseDayString(const QStringList& days);
/// The same for names separated by single blanks.
std::vector<DayOfWeek> ParseDayString(const QString& days);

QString GetLocalizedDayOfWeekName(DayOfWeek day);

} // namespace Brevant::Days
