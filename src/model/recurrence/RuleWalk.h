#pragma once

#include "model/recurrence/RecurrencePattern.h"

#include <functional>

/// The calendar arithmetic of the rules, on one wall clock. Endings, extra dates and zones are the pattern's business.
namespace Brevant::RuleWalk {

/// See `RecurrencePatternBase::GetPatternStartDateTime`.
DateTime FindStart(const RecurrencePatternBase& rule, DateTime seriesStart);

/// Hands the rule's starts to `visit` in ascending order, from `patternStart` (a result of `FindStart`) until `visit`
/// returns false or the day, week, month or year begins after `until`. Throws for a rule that cannot advance.
///
/// Starts before `skipTo` may be left out, which saves walking the years of an old series when its starts need not be
/// counted. Of a received rule that repeats within a day, only so many starts from `keptFrom` on are handed out.
/// False when a bound of the search or of the starts handed out stopped the walk before `visit` or `until` did.
bool ForEach(const RecurrencePatternBase& rule, DateTime patternStart, DateTime until,
             const std::function<bool(DateTime)>& visit, DateTime skipTo = DateTime::MinValue(),
             DateTime keptFrom = DateTime::MinValue());

} // namespace Brevant::RuleWalk
