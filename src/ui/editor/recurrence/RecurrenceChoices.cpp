#include "ui/editor/recurrence/RecurrenceChoices.h"

#include "common/text/Localizer.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant {
namespace {

RecurrencyTimespan TimeSpanOf(RecurrencePatternType type)
{
    using enum RecurrencePatternType;
    switch (type) {
    case Daily: return RecurrencyTimespan::Days;
    case AbsoluteMonthly:
    case RelativeMonthly: return RecurrencyTimespan::Months;
    case AbsoluteYearly:
    case RelativeYearly: return RecurrencyTimespan::Years;
    default: return RecurrencyTimespan::Weeks;
    }
}

std::optional<RecurrencePatternEnding> EndingOf(const RecurrenceChoices& choices, DateTime start)
{
    switch (choices.End) {
    case RecurrencyEndOption::AfterXInstances:
        return RecurrencePatternEnding{std::nullopt, choices.NumberOfRepititions};
    case RecurrencyEndOption::OnDate: return RecurrencePatternEnding{choices.EndDate + start.TimeOfDay(), std::nullopt};
    default: return std::nullopt;
    }
}

std::vector<DayOfWeek> ChosenDays(const RecurrenceChoices& choices)
{
    std::vector<DayOfWeek> days = DaysInWeekOrder();
    std::erase_if(days, [&](DayOfWeek day) { return !choices.Days.contains(day); });
    return days;
}

QString PatternText(const char* name)
{
    return Localizer::GetString(QString("txtRecurrencePattern%1\\Text").arg(name));
}

QString OnText(const RecurrenceChoices& choices)
{
    if (choices.TimeSpan == RecurrencyTimespan::Days)
        return {};
    QStringList words;
    if (choices.TimeSpan == RecurrencyTimespan::Weeks) {
        for (const DayOfWeek day : ChosenDays(choices))
            words << GetShortDayName(day);
        return PatternText("On") + ' ' + words.join(", ");
    }
    words << PatternText("OnThe") << OrdinalLabel(choices.OrdinalDay) << LabelOf(choices.DayOfMonth);
    if (choices.TimeSpan == RecurrencyTimespan::Months)
        words << PatternText("OfTheMonth");
    else
        words << PatternText("Of") << GetMonthName(choices.Month);
    return words.join(' ');
}

QString EndsText(const RecurrenceChoices& choices)
{
    QStringList words{PatternText("Ends"), LabelOf(choices.End)};
    if (choices.End == RecurrencyEndOption::AfterXInstances)
        words << QString::number(choices.NumberOfRepititions) << PatternText("Instances");
    else if (choices.End == RecurrencyEndOption::OnDate)
        words << ToApplicationShortDate(choices.EndDate);
    return words.join(' ');
}

} // namespace

RecurrenceChoices RecurrenceChoices::Default(DateTime start)
{
    RecurrenceChoices choices;
    // An end before the first day would leave the series empty.
    choices.EndDate = std::max(Clock::Today(), start.Date());
    choices.FollowStart(start, true);
    return choices;
}

RecurrenceChoices RecurrenceChoices::From(const RecurrencePatternBase& pattern, DateTime start)
{
    using enum RecurrencePatternType;
    const RecurrencePatternType type = pattern.PatternType;

    RecurrenceChoices choices = Default(start);
    choices.TimeSpanNumber = pattern.Interval;
    choices.TimeSpan = TimeSpanOf(type);
    if (type == Weekly)
        choices.Days = {pattern.DaysOfWeek.begin(), pattern.DaysOfWeek.end()};
    if (type == AbsoluteMonthly || type == AbsoluteYearly)
        choices.OrdinalDay = pattern.DayOfMonth;
    if (type == RelativeMonthly || type == RelativeYearly) {
        choices.OrdinalDay = pattern.DayOfWeekIndex;
        choices.DayOfMonth = pattern.RecurrenceDayOfWeekType;
    }
    if (choices.TimeSpan == RecurrencyTimespan::Years)
        choices.Month = pattern.MonthOfYear;

    const RecurrencePatternEnding ending = pattern.Ending.value_or(RecurrencePatternEnding());
    if (ending.ByDate) {
        choices.End = RecurrencyEndOption::OnDate;
        // An ending earlier in the day than the occurrences start leaves that day out.
        choices.EndDate = (*ending.ByDate - start.TimeOfDay()).Date();
    } else if (ending.ByNumber) {
        choices.End = RecurrencyEndOption::AfterXInstances;
        choices.NumberOfRepititions = *ending.ByNumber;
    }
    return choices;
}

void RecurrenceChoices::FollowStart(DateTime start, bool isNewAppointment)
{
    if (Days.size() <= 1)
        Days = {start.DayOfWeek()};
    if (isNewAppointment)
        DayOfMonth = RecurrenceDayOfWeekType::Day;
    if (DayOfMonth == RecurrenceDayOfWeekType::Day)
        OrdinalDay = start.Day();
    Month = start.Month();
}

bool RecurrenceChoices::IsValid() const
{
    return TimeSpanNumber >= 1 && !(TimeSpan == RecurrencyTimespan::Weeks && Days.empty()) &&
           !(End == RecurrencyEndOption::AfterXInstances && NumberOfRepititions < 1);
}

RecurrencePatternBase RecurrenceChoices::ToPattern(DateTime start) const
{
    const auto ending = EndingOf(*this, start);
    const bool isAbsolute = DayOfMonth == RecurrenceDayOfWeekType::Day && OrdinalDay != kLast;
    switch (TimeSpan) {
    case RecurrencyTimespan::Days: return RecurrencePatternDaily(TimeSpanNumber, ending);
    case RecurrencyTimespan::Weeks: return RecurrencePatternWeekly(TimeSpanNumber, ending, ChosenDays(*this));
    case RecurrencyTimespan::Months:
        return isAbsolute ? RecurrencePatternAbsoluteMonthly(TimeSpanNumber, ending, OrdinalDay)
                          : RecurrencePatternRelativeMonthly(TimeSpanNumber, ending, DayOfMonth, OrdinalDay);
    default:
        return isAbsolute ? RecurrencePatternAbsoluteYearly(TimeSpanNumber, ending, OrdinalDay, Month)
                          : RecurrencePatternRelativeYearly(TimeSpanNumber, ending, DayOfMonth, OrdinalDay, Month);
    }
}

QString RecurrenceChoices::ToReadonlyLine() const
{
    const QString every = PatternText("Every") + ' ' + QString::number(TimeSpanNumber) + ' ' + LabelOf(TimeSpan);
    QStringList parts{every, OnText(*this), EndsText(*this)};
    parts.removeAll(QString());
    return parts.join(", ");
}

std::vector<DayOfWeek> DaysInWeekOrder()
{
    std::vector<DayOfWeek> days;
    for (int offset = 0; offset < 7; ++offset)
        days.push_back(DayOfWeek((int(CalendarConfiguration::FirstDayOfWeek()) + offset) % 7));
    return days;
}

QString LabelOf(RecurrencyTimespan timeSpan)
{
    constexpr const char* kKeys[] = {"Days", "Weeks", "Months", "Years"};
    return Localizer::GetString(kKeys[int(timeSpan)]);
}

QString LabelOf(RecurrencyEndOption end)
{
    constexpr const char* kKeys[] = {"RecurrencePatternNever", "RecurrencePatternAfterXInstances",
                                     "RecurrencePatternOnDate"};
    return Localizer::GetString(kKeys[int(end)]);
}

QString LabelOf(RecurrenceDayOfWeekType dayOfMonth)
{
    switch (dayOfMonth) {
    case RecurrenceDayOfWeekType::Day: return Localizer::GetString("Day");
    case RecurrenceDayOfWeekType::Weekday: return Localizer::GetString("Weekday");
    case RecurrenceDayOfWeekType::WeekendDay: return Localizer::GetString("WeekendDay");
    default: return GetDayName(DayOfWeek(dayOfMonth));
    }
}

QString OrdinalLabel(int ordinalDay)
{
    const QString key = "Ordinal" + (ordinalDay == RecurrenceChoices::kLast ? "last" : QString::number(ordinalDay));
    return Localizer::Contains(key) ? Localizer::GetString(key) : QString::number(ordinalDay);
}

} // namespace Brevant
