#include "viewmodels/settings/ColorSettings.h"

#include "common/colors/Category.h"

namespace Brevant {

ColorSettings::ColorSettings() : colors_(Category::GetCalendarColors()) {}

std::vector<int> ColorSettings::Categories()
{
    std::vector<int> ids = Category::GetAllCalendarCategoryIDs();
    std::erase(ids, Category::BirthdayCategoryID);
    return ids;
}

void ColorSettings::ReloadColors()
{
    colors_ = Category::GetCalendarColors();
}

} // namespace Brevant
