#include "common/errors/Exception.h"
#include "model/recurrence/RecurrenceInfo.h"

namespace Brevant {

/// A pattern as it stands in XML: its kind as a schema type, and only the fields that this kind has.
struct StoredRecurrencePattern
{
    QString SchemaType;
    RecurrencePatternType PatternType = {};
    int Interval = 0;
    std::optional<RecurrencePatternEnding> Ending;
    std::vector<DateTime> IncludedDates;
    std::vector<DateTime> ExcludedDates;
    std::optional<std::vector<DayOfWeek>> DaysOfWeek;
    std::optional<int> DayOfMonth;
    std::optional<Brevant::RecurrenceDayOfWeekType> RecurrenceDayOfWeekType;
    std::optional<int> DayOfWeekIndex;
    std::optional<int> MonthOfYear;
    std::optional<bool> OnlyExactDates;
    std::optional<QString> Rule;
    /// Only where a received rule fixed it and it chooses the weeks; a pattern made here follows the user's setting.
    std::optional<DayOfWeek> FirstDayOfWeek;

    static void Describe(FieldList<StoredRecurrencePattern>& field)
    {
        using Stored = StoredRecurrencePattern;
        field("xsi:type", &Stored::SchemaType).Attribute();
        field("PatternType", &Stored::PatternType);
        field("Interval", &Stored::Interval);
        field("Ending", &Stored::Ending);
        field("IncludedDates", &Stored::IncludedDates);
        field("ExcludedDates", &Stored::ExcludedDates);
        field("DaysOfWeek", &Stored::DaysOfWeek).Items("DayOfWeek");
        field("DayOfMonth", &Stored::DayOfMonth);
        field("RecurrenceDayOfWeekType", &Stored::RecurrenceDayOfWeekType);
        field("DayOfWeekIndex", &Stored::DayOfWeekIndex);
        field("MonthOfYear", &Stored::MonthOfYear);
        field("OnlyExactDates", &Stored::OnlyExactDates);
        field("Rule", &Stored::Rule);
        field("FirstDayOfWeek", &Stored::FirstDayOfWeek);
    }
};

namespace {

QString SchemaTypeOf(RecurrencePatternType type)
{
    return "RecurrencePattern" + EnumName(type);
}

} // namespace

StoredRecurrencePattern RecurrencePatternBase::ToStored() const
{
    using enum RecurrencePatternType;
    StoredRecurrencePattern stored{
        SchemaTypeOf(PatternType), PatternType, Interval, Ending, IncludedDates, ExcludedDates};
    if (PatternType == Weekly)
        stored.DaysOfWeek = DaysOfWeek;
    // Only there does the first day of the week choose the weeks.
    if (PatternType == Weekly && Interval > 1 && DaysOfWeek.size() > 1)
        stored.FirstDayOfWeek = FirstDayOfWeek;
    if (PatternType == AbsoluteMonthly || PatternType == AbsoluteYearly) {
        stored.DayOfMonth = DayOfMonth;
        stored.OnlyExactDates = OnlyExactDates;
    }
    if (PatternType == RelativeMonthly || PatternType == RelativeYearly) {
        stored.RecurrenceDayOfWeekType = RecurrenceDayOfWeekType;
        stored.DayOfWeekIndex = DayOfWeekIndex;
    }
    if (PatternType == AbsoluteYearly || PatternType == RelativeYearly)
        stored.MonthOfYear = MonthOfYear;
    if (PatternType == Rule)
        stored.Rule = this->Rule;
    return stored;
}

RecurrencePatternBase RecurrencePatternBase::FromStored(StoredRecurrencePattern stored)
{
    if (stored.SchemaType != SchemaTypeOf(stored.PatternType))
        throw FormatException("Unexpected type of recurrence pattern: '" + stored.SchemaType + "'");
    return {.PatternType = stored.PatternType,
            .Interval = stored.Interval,
            .Ending = stored.Ending,
            .IncludedDates = std::move(stored.IncludedDates),
            .ExcludedDates = std::move(stored.ExcludedDates),
            .FirstDayOfWeek = stored.FirstDayOfWeek,
            .DaysOfWeek = stored.DaysOfWeek.value_or(std::vector<DayOfWeek>()),
            .DayOfMonth = stored.DayOfMonth.value_or(0),
            .OnlyExactDates = stored.OnlyExactDates.value_or(false),
            .RecurrenceDayOfWeekType =
                stored.RecurrenceDayOfWeekType.value_or(Brevant::RecurrenceDayOfWeekType::Sunday),
            .DayOfWeekIndex = stored.DayOfWeekIndex.value_or(0),
            .MonthOfYear = stored.MonthOfYear.value_or(0),
            .Rule = stored.Rule.value_or(QString())};
}

void RecurrencePatternEnding::Describe(FieldList<RecurrencePatternEnding>& field)
{
    field("ByDate", &RecurrencePatternEnding::ByDate).KeepNull();
    field("ByNumber", &RecurrencePatternEnding::ByNumber).KeepNull();
}

void RecurrenceInfo::Describe(FieldList<RecurrenceInfo>& field)
{
    field("RecurrenceSupported", &RecurrenceInfo::RecurrenceSupported);
    field("RecurrenceDescription", &RecurrenceInfo::RecurrenceDescription).OmitEmpty();
    field("Pattern", &RecurrenceInfo::Pattern);
}

} // namespace Brevant
