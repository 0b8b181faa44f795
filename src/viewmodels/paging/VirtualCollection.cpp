#include "viewmodels/paging/VirtualCollection.h"

#include "common/time/ApplicationDates.h"
#include "viewmodels/calendar/PageViewModelManagers.h"

#include <QQmlEngine>

namespace Brevant {
namespace {

/// Last year, this year and the two after it.
constexpr int kYearPages = 4;

/// The page, keeping its manager alive.
template <class Manager>
std::shared_ptr<ManagedViewModel> MakeManagedPage(Model& model, DateTime date)
{
    const auto manager = std::make_shared<Manager>(model, date);
    QQmlEngine::setObjectOwnership(&manager->ViewModel(), QQmlEngine::CppOwnership);
    return {manager, &manager->ViewModel()};
}

} // namespace

VirtualCollection::VirtualCollection(Model& model, Unit unit) : model_(model), unit_(unit)
{
    const auto dates = ApplicationDates::Current();
    switch (unit) {
    case Unit::Day: std::tie(first_, count_) = std::pair(dates.FirstDayOfApplication, dates.TotalDayCount); break;
    case Unit::Week: std::tie(first_, count_) = std::pair(dates.FirstDayOfApplication, dates.TotalWeekCount); break;
    case Unit::Month: std::tie(first_, count_) = std::pair(dates.FirstMonthOfApplication, dates.TotalMonthCount); break;
    case Unit::Year:
        std::tie(first_, count_) = std::pair(DateTime(dates.FirstYearOfApplication, 1, 1), kYearPages);
        break;
    }
    first_ = first_.WithKind(DateTimeKind::Local);
}

int VirtualCollection::IndexOf(DateTime dt) const
{
    const int years = dt.Year() - first_.Year();
    int index = 0;
    switch (unit_) {
    case Unit::Day: index = (dt - first_).Days(); break;
    case Unit::Week: index = (dt - first_).Days() / kDaysPerWeek; break;
    case Unit::Month: index = years * 12 + dt.Month() - first_.Month(); break;
    case Unit::Year: index = years; break;
    }
    return std::clamp(index, 0, count_ - 1);
}

DateTime VirtualCollection::DateOf(int index) const
{
    switch (unit_) {
    case Unit::Day: return first_.AddDays(index);
    case Unit::Week: return first_.AddDays(index * kDaysPerWeek);
    case Unit::Month: return first_.AddMonths(index);
    case Unit::Year: return first_.AddYears(index);
    }
    Q_UNREACHABLE();
}

Period VirtualCollection::PeriodOf(int index) const
{
    return {DateOf(index), DateOf(index + 1)};
}

std::shared_ptr<ManagedViewModel> VirtualCollection::MakePage(DateTime date) const
{
    switch (unit_) {
    case Unit::Day: return MakeManagedPage<DayViewModelManager>(model_, date);
    case Unit::Week: return MakeManagedPage<WeekViewModelManager>(model_, date);
    case Unit::Month: return MakeManagedPage<MonthViewModelManager>(model_, date);
    case Unit::Year: return MakeManagedPage<YearViewModelManager>(model_, date);
    }
    Q_UNREACHABLE();
}

std::shared_ptr<ManagedViewModel> VirtualCollection::GetIndex(int index)
{
    if (!IsValidIndex(index))
        return nullptr;
    auto page = alive_[index].lock();
    if (!page)
        alive_[index] = page = MakePage(DateOf(index));

    std::erase(recent_, page);
    recent_.push_front(page);
    if (recent_.size() > kRecentPages)
        recent_.pop_back();
    std::erase_if(alive_, [](const auto& entry) { return entry.second.expired(); });
    return page;
}

} // namespace Brevant
