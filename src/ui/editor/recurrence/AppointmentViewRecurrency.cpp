#include "ui/editor/recurrence/AppointmentViewRecurrency.h"

#include "common/errors/Exception.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant {
namespace {

using DayType = RecurrenceDayOfWeekType;

constexpr std::array kDaysOfMonth{DayType::Day,      DayType::Weekday,   DayType::WeekendDay, DayType::Monday,
                                  DayType::Tuesday,  DayType::Wednesday, DayType::Thursday,   DayType::Friday,
                                  DayType::Saturday, DayType::Sunday};

template <class Range, class Label>
QStringList LabelsOf(const Range& values, Label label)
{
    QStringList labels;
    for (const auto& value : values)
        labels << label(value);
    return labels;
}

std::optional<RecurrencePatternBase> ShowablePattern(const std::optional<RecurrenceInfo>& recurrence)
{
    return recurrence && recurrence->RecurrenceSupported ? recurrence->Pattern : std::nullopt;
}

/// A date only excludes an occurrence that starts at its very time, so exclusions follow the series' time of day.
void MoveTimesOfDay(std::vector<DateTime>& dates, DateTime oldStart, DateTime newStart)
{
    for (DateTime& date : dates)
        date += newStart.TimeOfDay() - oldStart.TimeOfDay();
}

} // namespace

AppointmentViewRecurrency::AppointmentViewRecurrency(const IAppointment& appointment)
    : isNew_(appointment.UniqueModelID.ID.isNull()),
      storedStart_(appointment.StartDateTime),
      stored_(appointment.RecurrenceInfo),
      storedPattern_(ShowablePattern(stored_)),
      isEditable_(isNew_ ||
                  (storedPattern_ && IsSet(appointment.Enabled, AppointmentSupportedType::RecurrencePattern))),
      // A rule that cannot be shown cannot be written either, so the copy of such a series starts without one.
      wasChecked_(isNew_ ? storedPattern_.has_value() : appointment.RecurrenceType == RecurrenceType::Series),
      initialChoices_(storedPattern_ ? RecurrenceChoices::From(*storedPattern_, storedStart_)
                                     : RecurrenceChoices::Default(storedStart_))
{
    endDate_.SetSelectedDate(choices_.EndDate);
    endDate_.SetFirstPickableDay(start_);
    connect(&endDate_, &Fennick::DateField::Picked, this,
            [this] { Choose(choices_.EndDate, endDate_.SelectedDate()); });
}

void AppointmentViewRecurrency::SetRecurrencyChecked(bool isChecked)
{
    if (isNew_)
        Choose(isChecked_, isChecked);
}

QString AppointmentViewRecurrency::Summary() const
{
    if (isNew_ || !stored_)
        return {};
    QStringList lines{stored_->RecurrenceDescription};
    if (storedPattern_ && !isEditable_)
        lines.prepend(initialChoices_.ToReadonlyLine());
    return lines.join('\n').trimmed();
}

QStringList AppointmentViewRecurrency::TimeSpans() const
{
    return LabelsOf(std::views::iota(0, 4), [](int index) { return LabelOf(RecurrencyTimespan(index)); });
}

QVariantList AppointmentViewRecurrency::DayCheckBoxes() const
{
    QVariantList boxes;
    for (const DayOfWeek day : DaysInWeekOrder()) {
        boxes << QVariantMap{
            {"label", GetShortDayName(day)}, {"name", GetDayName(day)}, {"isChecked", choices_.Days.contains(day)}};
    }
    return boxes;
}

void AppointmentViewRecurrency::toggleDay(int index)
{
    const DayOfWeek day = DaysInWeekOrder().at(index);
    if (!choices_.Days.erase(day))
        choices_.Days.insert(day);
    Q_EMIT Changed();
}

QList<int> AppointmentViewRecurrency::Ordinals() const
{
    QList<int> ordinals(choices_.DayOfMonth == DayType::Day ? 31 : 4);
    std::iota(ordinals.begin(), ordinals.end(), 1);
    // A service may deliver "the fifth Friday", which is not offered otherwise.
    const int stored = initialChoices_.OrdinalDay;
    if (initialChoices_.DayOfMonth != DayType::Day && stored != RecurrenceChoices::kLast && !ordinals.contains(stored))
        ordinals << stored;
    return ordinals << RecurrenceChoices::kLast;
}

QStringList AppointmentViewRecurrency::OrdinalDays() const
{
    return LabelsOf(Ordinals(), OrdinalLabel);
}

QStringList AppointmentViewRecurrency::DaysOfMonth() const
{
    return LabelsOf(kDaysOfMonth, [](DayType type) { return LabelOf(type); });
}

int AppointmentViewRecurrency::DayOfMonthIndex() const
{
    return int(std::ranges::find(kDaysOfMonth, choices_.DayOfMonth) - kDaysOfMonth.begin());
}

void AppointmentViewRecurrency::SetDayOfMonthIndex(int index)
{
    choices_.DayOfMonth = kDaysOfMonth.at(index);
    if (!Ordinals().contains(choices_.OrdinalDay))
        choices_.OrdinalDay = 1;
    Q_EMIT Changed();
}

QStringList AppointmentViewRecurrency::Months() const
{
    return LabelsOf(std::views::iota(1, 13), GetMonthName);
}

QStringList AppointmentViewRecurrency::Ends() const
{
    return LabelsOf(std::views::iota(0, 3), [](int index) { return LabelOf(RecurrencyEndOption(index)); });
}

void AppointmentViewRecurrency::SetEndIndex(int index)
{
    choices_.End = RecurrencyEndOption(index);
    KeepEndFromStart();
    Q_EMIT Changed();
}

void AppointmentViewRecurrency::FollowStart(DateTime start)
{
    start_ = start;
    choices_.FollowStart(start, isNew_);
    endDate_.SetFirstPickableDay(start);
    KeepEndFromStart();
    Q_EMIT Changed();
}

void AppointmentViewRecurrency::KeepEndFromStart()
{
    // An end before the start would leave the series without a day.
    if (choices_.End == RecurrencyEndOption::OnDate && choices_.EndDate < start_.Date()) {
        choices_.EndDate = std::max(Clock::Today(), start_.Date());
        endDate_.SetSelectedDate(choices_.EndDate);
    }
}

bool AppointmentViewRecurrency::HasChanged() const
{
    return isChecked_ != wasChecked_ || (IsPatternVisible() && choices_ != initialChoices_);
}

bool AppointmentViewRecurrency::KeepsStoredRule(DateTime start) const
{
    return !isNew_ && (!isEditable_ || (choices_ == initialChoices_ && start == storedStart_));
}

std::optional<QString> AppointmentViewRecurrency::FindProblem(const IAppointment& appointment) const
{
    if (!isChecked_ || KeepsStoredRule(appointment.StartDateTime))
        return std::nullopt;
    if (!choices_.IsValid())
        return "InvalidRecurrenceData";
    if (choices_.TimeSpan == RecurrencyTimespan::Years && choices_.TimeSpanNumber != 1 &&
        !IsSet(appointment.Calendar.Supported, AppointmentSupportedType::RecurrencePatternMultipleYears))
        return "InvalidYearPatternExchange";

    try {
        const DateTime start = appointment.StartDateTime;
        const DateTime first = GetCurrentPattern(start).GetPatternStartDateTime(start);
        if (choices_.End != RecurrencyEndOption::OnDate || first.Date() <= choices_.EndDate)
            return std::nullopt;
    } catch (const Exception&) {
        // The rule never produces a day.
    }
    return "InvalidRecurrenceData";
}

void AppointmentViewRecurrency::Persist(IAppointment& appointment) const
{
    if (KeepsStoredRule(appointment.StartDateTime))
        return;
    appointment.RecurrenceType = isChecked_ ? RecurrenceType::Series : RecurrenceType::None;
    appointment.RecurrenceInfo.reset();
    if (!isChecked_)
        return;

    const RecurrencePatternBase pattern = GetCurrentPattern(appointment.StartDateTime);
    const TimeSpan shift = pattern.GetPatternStartDateTime(appointment.StartDateTime) - appointment.StartDateTime;
    appointment.StartDateTime += shift;
    appointment.EndDateTime += shift;
    appointment.RecurrenceInfo = RecurrenceInfo(pattern);
}

RecurrencePatternBase AppointmentViewRecurrency::GetCurrentPattern(DateTime start) const
{
    RecurrencePatternBase pattern = choices_.ToPattern(start);
    if (storedPattern_) {
        // What the controls do not show stays as it is.
        pattern.IncludedDates = storedPattern_->IncludedDates;
        pattern.ExcludedDates = storedPattern_->ExcludedDates;
        MoveTimesOfDay(pattern.ExcludedDates, storedStart_, start);
        pattern.FirstDayOfWeek = storedPattern_->FirstDayOfWeek;
        pattern.OnlyExactDates = storedPattern_->OnlyExactDates && pattern.DayOfMonth == storedPattern_->DayOfMonth;
    }
    return pattern;
}

} // namespace Brevant
