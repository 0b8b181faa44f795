#include "model/recurrence/RecurrenceInfo.h"

#include "common/text/Localizer.h"

namespace Brevant {

RecurrenceInfo::RecurrenceInfo(RecurrencePatternBase pattern) : Pattern(std::move(pattern))
{
    if (Pattern->PatternType == RecurrencePatternType::DatesList)
        RecurrenceDescription = "A list of dates";
    else if (Pattern->PatternType == RecurrencePatternType::Error)
        RecurrenceDescription = "Error";
    else if (Pattern->PatternType == RecurrencePatternType::Rule)
        RecurrenceDescription = Localizer::GetString("RecurrenceRuleNotEditable");
    else
        RecurrenceSupported = true;
}

RecurrenceInfo::RecurrenceInfo(QString description) : RecurrenceDescription(std::move(description)) {}

RecurrenceInfo RecurrenceInfo::Clone(DateTime startDateTime) const
{
    return Pattern ? RecurrenceInfo(Pattern->Clone(startDateTime)) : *this;
}

} // namespace Brevant
