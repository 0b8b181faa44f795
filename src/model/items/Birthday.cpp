/*
 * Presets the fields that birthdays share, leaving contact, dates and age to the caller.
 */
#include "model/items/Birthday.h"

#include "common/colors/Category.h"

namespace Brevant {

Birthday::Birthday()
{
    CalendarItemType = Brevant::CalendarItemType::Birthday;
    CategoryID = Category::BirthdayCategoryID;
    IsAllDay = true;
    Location = "";
}

} // namespace Brevant
