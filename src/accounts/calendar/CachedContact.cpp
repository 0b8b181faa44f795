#include "accounts/calendar/CachedContact.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"

namespace Brevant {
namespace {

constexpr int kLeapYear = 2000;

bool IsLegalDate(int year, int month, int day)
{
    if (month < 1 || day < 1)
        return false;
    if (year == 0)
        return true;
    return year >= 1850 && year <= 2100 && (month != 2 || day != 29 || DateTime::IsLeapYear(year));
}

} // namespace

std::vector<Birthday> CachedContact::ExpandBirthdays(DateTime startDate, DateTime endDate,
                                                     std::optional<int> reminderMinutesBeforeStart,
                                                     AccountType accountType) const
{
    const int birthYear = BirthDateYear.value_or(0);
    if (!HasBirthDate || !IsLegalDate(birthYear, BirthDateMonth, BirthDateDay))
        return {};
    if (!DateTime::TryCreate(kLeapYear, BirthDateMonth, BirthDateDay)) {
        const Exception error("ExpandBirthDays: Error in creating datetime from " + EnumName(accountType) + " account");
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
        return {};
    }

    std::vector<Birthday> birthdays;
    for (int year = std::max(startDate.Year(), birthYear); year <= endDate.Year(); ++year) {
        const DateTime day(year, BirthDateMonth, std::min(BirthDateDay, DateTime::DaysInMonth(year, BirthDateMonth)));
        if (day >= endDate || day.AddDays(1) <= startDate)
            continue;
        Birthday& birthday = birthdays.emplace_back();
        birthday.UniqueModelID = {UniqueModelID.ID, day};
        birthday.Subject = DisplayName;
        birthday.StartDateTime = day;
        birthday.EndDateTime = day.AddDays(1);
        birthday.ReminderMinutesBeforeStart = reminderMinutesBeforeStart;
        birthday.Contact = *this;
        if (birthYear != 0) {
            birthday.NewAge = year - birthYear;
            birthday.Subject += QString(" (%1)").arg(*birthday.NewAge);
        }
    }
    return birthdays;
}

} // namespace Brevant
