#include "viewmodels/settings/SyncOptionsSettings.h"

#include "common/text/Localizer.h"

namespace Brevant {

QString SyncOptionsSettings::HistoryInterval::FormattedValue() const
{
    if (Months % 12 != 0)
        return Localizer::GetString("Xmonths", Months);
    const int years = Months / 12;
    return years == 1 ? Localizer::GetString("1year") : Localizer::GetString("Xyears", years);
}

SyncOptionsSettings& SyncOptionsSettings::Instance()
{
    static SyncOptionsSettings instance;
    return instance;
}

const std::vector<AppointmentViewReminder>& SyncOptionsSettings::BackgroundSynchronisationIntervals()
{
    if (backgroundSynchronisationIntervals_.empty())
        backgroundSynchronisationIntervals_ = {
            {0, Localizer::GetString("DirectSync")}, {480}, {720}, {1440}, {std::nullopt}};
    return backgroundSynchronisationIntervals_;
}

const std::vector<AppointmentViewReminder>& SyncOptionsSettings::OtherBackgroundSynchronisationIntervals()
{
    if (otherBackgroundSynchronisationIntervals_.empty())
        otherBackgroundSynchronisationIntervals_ = {{60}, {120}, {240}, {480}, {720}, {1440}, {std::nullopt}};
    return otherBackgroundSynchronisationIntervals_;
}

const std::vector<SyncOptionsSettings::HistoryInterval>& SyncOptionsSettings::HistoryIntervals()
{
    if (historyIntervals_.empty())
        historyIntervals_ = {{3}, {6}, {12}, {24}, {36}};
    return historyIntervals_;
}

} // namespace Brevant
