#pragma once

#include "viewmodels/AppointmentViewReminder.h"

#include <QUuid>

namespace Brevant {

/// The choices of the defaults of new appointments. GUI thread only.
class AppointmentOptionsSettings
{
public:
    /// A calendar that new appointments may start in. `EmptyCalendar` stands for none.
    struct DefaultCalendar
    {
        QUuid CalendarID;
        QString ProviderCalendarID;
        QString Name;
        QString AccountName;
        int CategoryID = 0;
    };

    static const DefaultCalendar EmptyCalendar;

    static AppointmentOptionsSettings& Instance();

    /// From 5 minutes to 8 hours; kept.
    const std::vector<AppointmentViewReminder>& DefaultAppointmentLengths();

    /// `EmptyCalendar`, then the calendars given.
    const std::vector<DefaultCalendar>& DefaultCalendarItemssource() const { return defaultCalendars_; }
    void SetDefaultCalendars(std::vector<DefaultCalendar> calendars);
    /// The entry that a stored "DefaultCalendarID" names, by its calendar id or else by the provider's id; none is
    /// the first. -1 when the calendar is gone.
    int IndexOfDefaultCalendar(const std::optional<QString>& stored) const;
    /// What to store for an entry: its calendar id, or none for `EmptyCalendar`.
    static std::optional<QString> StoredDefaultCalendar(const DefaultCalendar& calendar);

private:
    std::vector<AppointmentViewReminder> defaultAppointmentLengths_;
    std::vector<DefaultCalendar> defaultCalendars_{DefaultCalendar()};
};

} // namespace Brevant
