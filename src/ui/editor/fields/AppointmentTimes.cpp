/*
 * Keeps the start and end of an appointment in step with four pickers: a pick goes to a setter,
 * which writes both times back to all the pickers. For whole days `end_` is the last day itself,
 * while the item and `EndDateTime` use the day after.
 */
#include "ui/editor/fields/AppointmentTimes.h"

#include "common/settings/ApplicationSettings.h"

namespace Brevant {
namespace {

DateTime Composed(DateTime picked, bool isWholeDay)
{
    // 14:30:45 becomes 14:30:00, or midnight for a whole day.
    const TimeSpan surplus = TimeSpan::FromTicks(picked.Ticks() % TimeSpan::kTicksPerMinute);
    return (isWholeDay ? picked.Date() : picked - surplus).WithKind(DateTimeKind::Local);
}

} // namespace

AppointmentTimes::AppointmentTimes(const ICalendarItemFields& item)
    : isWholeDay_(item.IsAllDay), start_(item.StartDateTime), end_(item.EndDateTime.AddDays(isWholeDay_ ? -1 : 0))
{
    using Fennick::DateField, Fennick::TimeField;
    UpdatePickers();
    connect(&startDate_, &DateField::Picked, this, [this] { SetAppointmentStartDateTime(startDate_.SelectedDate()); });
    connect(&startTime_, &TimeField::Picked, this, [this] { SetAppointmentStartDateTime(startTime_.Time()); });
    connect(&endDate_, &DateField::Picked, this, [this] { SetAppointmentEndDateTime(endDate_.SelectedDate()); });
    connect(&endTime_, &TimeField::Picked, this, [this] { SetAppointmentEndDateTime(endTime_.Time()); });
}

void AppointmentTimes::SetWholeDay(bool isWholeDay)
{
    if (std::exchange(isWholeDay_, isWholeDay) == isWholeDay)
        return;
    // A single whole day has no length to go back to.
    if (!isWholeDay && end_ == start_)
        SetAppointmentEndDateTime(
            start_.AddMinutes(ApplicationSettings::Instance().DefaultAppointmentLengthInMinutes()));
    Q_EMIT WholeDayChanged();
}

// Moving the start keeps the length: for 9:00 to 10:00, a new start of 10:30 moves the end to
// 11:30. The signal comes last, when both times are right.
void AppointmentTimes::SetAppointmentStartDateTime(DateTime start)
{
    const DateTime previous = std::exchange(start_, start);
    SetAppointmentEndDateTime(end_ + (start - previous));
    if (start.Date() != previous.Date())
        Q_EMIT StartDateChanged();
}

void AppointmentTimes::SetAppointmentEndDateTime(DateTime end)
{
    end_ = end;
    UpdatePickers();
}

DateTime AppointmentTimes::StartDateTime() const
{
    return Composed(start_, isWholeDay_);
}

DateTime AppointmentTimes::EndDateTime() const
{
    // Undoes the constructor's shift: a whole day on 3 May is held as 3 to 3 May and returned as
    // ending on 4 May.
    return Composed(end_, isWholeDay_).AddDays(isWholeDay_ ? 1 : 0);
}

void AppointmentTimes::UpdatePickers()
{
    startDate_.SetSelectedDate(start_);
    startTime_.SetTime(start_);
    endDate_.SetSelectedDate(end_);
    endTime_.SetTime(end_);
}

} // namespace Brevant
