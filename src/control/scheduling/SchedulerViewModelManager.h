#pragma once

#include "control/scheduling/UpcomingAppointment.h"

#include <vector>

namespace Brevant {

class Model;

/// Lists the items of the next 32 days, whatever the views hide.
class SchedulerViewModelManager
{
public:
    explicit SchedulerViewModelManager(const Model& model) : model_(model) {}

    /// By day; within a day whole-day items, then birthdays, then the rest by time.
    std::vector<UpcomingAppointment> GetLiveTileViewModel(DateTime currentDate) const;
    /// Those that have a reminder, by its time; also those of the day before, whose reminders may not have been shown
    /// yet.
    std::vector<UpcomingAppointment> GetToastReminderViewModel(DateTime currentDate) const;

private:
    const Model& model_;
};

} // namespace Brevant
