#pragma once

#include "common/async/Event.h"
#include "common/colors/RsvpType.h"

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

namespace Brevant {

enum class CategoryType { CalendarCategory = 1, AppointmentCategory = 2, TaskCategory = 3 };

/// A colour category. Calendars use the ids 1 to 24, single appointments may carry 101 to 111, and
/// birthdays and tasks have one each whose colour the user picks. Safe on any thread.
struct Category
{
    static constexpr int BirthdayCategoryID = -2;
    static constexpr int TaskCategoryID = -3;
    static constexpr int BirthdayCategoryDefaultID = 22;
    static constexpr int PersonalCategoryDefaultID = 8;
    static constexpr int WorkCategoryDefaultID = 4;

    int ColorID = 0;
    QString Name;
    Brevant::CategoryType CategoryType = CategoryType::CalendarCategory;

    /// Every category with its id: tasks, birthdays, calendars, appointments.
    static std::vector<std::pair<int, Category>> Categories();
    static std::vector<std::pair<int, Category>> GetAllCalendarCategories();
    static std::vector<int> GetAllCalendarCategoryIDs();
    static bool IsValidAppointmentCategory(int categoryID);

    /// Throws "Invalid categoryID" for an unknown id, as does `GetColor`.
    static int GetColorID(int categoryID);
    /// The category's colour, transparent for an invitation that is unanswered or tentative.
    static QColor GetColor(int categoryID, RsvpType rsvpStatus = RsvpType::None);
    /// Only birthdays and tasks have a name.
    static QString GetCategoryName(int categoryID);

    /// The distinct colours of the calendar categories, by ascending colour id.
    static std::vector<QColor> GetCalendarColors();

    /// The setters raise their event on the calling thread and leave storing to the caller.
    static int GetBirthdayColorID();
    static void SetBirthdayColorID(int colorID);
    static int GetTaskColorID();
    static void SetTaskColorID(int colorID);

    static inline Event<> BirthdayColorChanged;
    static inline Event<> TaskColorChanged;
};

} // namespace Brevant
