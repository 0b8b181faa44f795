#pragma once

#include "accounts/ProviderItem.h"
#include "model/accounts/AccountType.h"
#include "model/items/Birthday.h"

namespace Brevant {

/// A stored contact: the service's record and the values that the provider maps from it.
struct CachedContact : IContact
{
    Brevant::ProviderItem ProviderItem;

    /// The birthdays that overlap the period, one a year from the year of birth on. A date that does not exist gives
    /// none and is reported; `accountType` serves that report.
    std::vector<Birthday> ExpandBirthdays(DateTime startDate, DateTime endDate,
                                          std::optional<int> reminderMinutesBeforeStart, AccountType accountType) const;
};

} // namespace Brevant
