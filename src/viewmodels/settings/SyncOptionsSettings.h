#pragma once

#include "viewmodels/AppointmentViewReminder.h"

namespace Brevant {

/// The choices of the synchronisation settings: how much history to keep, and how often each kind of account is
/// synchronised in the background. An interval without minutes means none; 0 minutes means at once, when the service
/// tells of a change. The lists are made on first use and kept for the process. GUI thread only.
class SyncOptionsSettings
{
public:
    struct HistoryInterval
    {
        int Months;

        /// "3 months", "1 year", "2 years".
        QString FormattedValue() const;
        bool operator==(const HistoryInterval&) const = default;
    };

    static SyncOptionsSettings& Instance();

    /// For all accounts.
    const std::vector<AppointmentViewReminder>& BackgroundSynchronisationIntervals();
    /// For iCloud, CalDAV and WebCal accounts.
    const std::vector<AppointmentViewReminder>& OtherBackgroundSynchronisationIntervals();
    const std::vector<HistoryInterval>& HistoryIntervals();

private:
    std::vector<AppointmentViewReminder> backgroundSynchronisationIntervals_;
    std::vector<AppointmentViewReminder> otherBackgroundSynchronisationIntervals_;
    std::vector<HistoryInterval> historyIntervals_;
};

} // namespace Brevant
