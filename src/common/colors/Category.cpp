#include "common/colors/Category.h"

#include "common/colors/Palettes.h"
#include "common/errors/Exception.h"
#include "common/text/Localizer.h"

#include <atomic>
#include <set>

namespace Brevant {
namespace {

std::atomic<int> birthdayColorID = 1;
std::atomic<int> taskColorID = 1;

} // namespace

std::vector<std::pair<int, Category>> Category::Categories()
{
    std::vector<std::pair<int, Category>> categories;
    const auto add = [&](int id, Brevant::CategoryType type) {
        categories.emplace_back(id, Category{GetColorID(id), GetCategoryName(id), type});
    };
    add(TaskCategoryID, CategoryType::TaskCategory);
    add(BirthdayCategoryID, CategoryType::CalendarCategory);
    for (const int id : kCalendarColorIDs)
        add(id, CategoryType::CalendarCategory);
    for (const int id : kAppointmentColorIDs)
        add(id, CategoryType::AppointmentCategory);
    return categories;
}

std::vector<std::pair<int, Category>> Category::GetAllCalendarCategories()
{
    auto categories = Categories();
    std::erase_if(categories,
                  [](const auto& entry) { return entry.second.CategoryType != CategoryType::CalendarCategory; });
    return categories;
}

std::vector<int> Category::GetAllCalendarCategoryIDs()
{
    std::vector<int> ids;
    for (const auto& [id, category] : GetAllCalendarCategories())
        ids.push_back(id);
    return ids;
}

bool Category::IsValidAppointmentCategory(int categoryID)
{
    return IsAppointmentColor(categoryID);
}

int Category::GetColorID(int categoryID)
{
    if (categoryID == BirthdayCategoryID)
        return birthdayColorID;
    if (categoryID == TaskCategoryID)
        return taskColorID;
    if (!IsCalendarColor(categoryID) && !IsAppointmentColor(categoryID))
        throw ArgumentException("Invalid categoryID");
    return categoryID;
}

QColor Category::GetColor(int categoryID, RsvpType rsvpStatus)
{
    const int colorID = GetColorID(categoryID);
    const bool unconfirmed = rsvpStatus == RsvpType::NotReplied || rsvpStatus == RsvpType::Tentative;
    return unconfirmed ? QuillonColors::GetTransparentColor(colorID) : QuillonColors::GetColor(colorID);
}

QString Category::GetCategoryName(int categoryID)
{
    if (categoryID == BirthdayCategoryID)
        return Localizer::GetString("Birthday");
    if (categoryID == TaskCategoryID)
        return Localizer::GetString("Tasks");
    return {};
}

std::vector<QColor> Category::GetCalendarColors()
{
    std::set<int> colorIDs;
    for (const auto& [id, category] : GetAllCalendarCategories())
        colorIDs.insert(category.ColorID);
    std::vector<QColor> colors;
    for (const int colorID : colorIDs)
        colors.push_back(QuillonColors::GetColor(colorID));
    return colors;
}

int Category::GetBirthdayColorID()
{
    return birthdayColorID;
}

void Category::SetBirthdayColorID(int colorID)
{
    birthdayColorID = colorID;
    BirthdayColorChanged.Raise();
}

int Category::GetTaskColorID()
{
    return taskColorID;
}

void Category::SetTaskColorID(int colorID)
{
    taskColorID = colorID;
    TaskColorChanged.Raise();
}

} // namespace Brevant
