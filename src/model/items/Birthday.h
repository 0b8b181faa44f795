#pragma once

#include "model/items/CalendarItem.h"
#include "model/items/Contact.h"

#include <optional>

namespace Brevant {

/// One year's birthday of a contact. Its account is the one with `Contact.AccountID`.
struct Birthday : ICalendarItem
{
    /// Starts out as an all-day item of the birthday category.
    Birthday();

    IContact Contact;
    /// None when the year of birth is unknown.
    std::optional<int> NewAge;

    bool operator==(const Birthday&) const = default;
};

} // namespace Brevant
