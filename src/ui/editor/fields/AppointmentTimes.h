#pragma once

#include "model/items/CalendarItem.h"
#include "ui/kit/pickers/DateField.h"
#include "ui/kit/pickers/TimeField.h"

namespace Brevant {

/// When the edited appointment is: its four pickers and its whole-day switch.
///
/// The pickers show the last day of a whole-day appointment, where the store has the midnight after it, and they
/// remember their times of day while those are hidden.
class AppointmentTimes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isWholeDay READ IsWholeDay WRITE SetWholeDay NOTIFY WholeDayChanged)
    Q_PROPERTY(Fennick::DateField* startDate READ StartDate CONSTANT)
    Q_PROPERTY(Fennick::TimeField* startTime READ StartTime CONSTANT)
    Q_PROPERTY(Fennick::DateField* endDate READ EndDate CONSTANT)
    Q_PROPERTY(Fennick::TimeField* endTime READ EndTime CONSTANT)

public:
    explicit AppointmentTimes(const ICalendarItemFields& item);

    bool IsWholeDay() const { return isWholeDay_; }
    void SetWholeDay(bool isWholeDay);
    /// Moves the end along.
    void SetAppointmentStartDateTime(DateTime start);
    void SetAppointmentEndDateTime(DateTime end);

    /// The two as they are stored: in whole minutes, or midnights.
    DateTime StartDateTime() const;
    DateTime EndDateTime() const;

    Fennick::DateField* StartDate() { return &startDate_; }
    Fennick::TimeField* StartTime() { return &startTime_; }
    Fennick::DateField* EndDate() { return &endDate_; }
    Fennick::TimeField* EndTime() { return &endTime_; }

Q_SIGNALS:
    void WholeDayChanged();
    /// The start has moved to another day.
    void StartDateChanged();

private:
    void UpdatePickers();

    bool isWholeDay_;
    DateTime start_;
    DateTime end_;
    Fennick::DateField startDate_{this};
    Fennick::TimeField startTime_{this};
    Fennick::DateField endDate_{this};
    Fennick::TimeField endTime_{this};
};

} // namespace Brevant
