#pragma once

#include "viewmodels/calendar/ManagedViewModel.h"
#include "viewmodels/layout/ViewCalendarItem.h"

#include <span>
#include <vector>

namespace Brevant {

/// A page of day columns under a strip of all-day items.
class TimeGridViewModel : public Brevant::ManagedViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their managers")

public:
    struct Items
    {
        std::vector<std::vector<DayCalendarItemBase>> Columns;
        std::vector<WeekCalendarItem> WholeDay;
    };

    /// The timed items of one day, cut to that day and placed.
    std::span<const DayCalendarItemBase> CalendarItems(int column);
    std::span<const WeekCalendarItem> WholeDayCalendarItems();

    void SetItems(Items items);

protected:
    TimeGridViewModel(DateTime firstDay, int dayCount);

private:
    Items items_;
};

/// One page of the day view.
class DayViewDay : public Brevant::TimeGridViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their managers")
    Q_PROPERTY(QString dayName READ DayName CONSTANT)
    Q_PROPERTY(QString dayNameShort READ DayNameShort CONSTANT)
    Q_PROPERTY(QString dayTitleMonth READ DayTitleMonth CONSTANT)
    Q_PROPERTY(QString dayTitleMonthShort READ DayTitleMonthShort CONSTANT)
    Q_PROPERTY(QString dayTitleYear READ DayTitleYear CONSTANT)
    Q_PROPERTY(bool isInCurrentYear READ IsInCurrentYear CONSTANT)
    Q_PROPERTY(QString weekTitle READ WeekTitle CONSTANT)

public:
    explicit DayViewDay(DateTime dt);

    static Items Build(std::span<const ICalendarItem> items, const Period& day);

    /// "Tuesday 14".
    QString DayName() const;
    QString DayTitleMonth() const;
    /// "Tue 14" and "Mar", where the title has no room for the whole names.
    QString DayNameShort() const;
    QString DayTitleMonthShort() const;
    QString DayTitleYear() const;
    /// The year is what a narrow title can spare most easily, as long as it is this one.
    bool IsInCurrentYear() const;
    /// "Week 11", or just "Week" while week numbers are off.
    QString WeekTitle() const;
};

/// One page of the week view. Its header reads "March 2024", "February / March 2024" or, across New Year,
/// "December 2025 / January 2026"; the parts that it does not need are empty.
class WeekViewWeek : public Brevant::TimeGridViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their managers")
    Q_PROPERTY(QString headerMonth1 READ HeaderMonth1 CONSTANT)
    Q_PROPERTY(QString headerMonth1Short READ HeaderMonth1Short CONSTANT)
    Q_PROPERTY(QString headerYear1 READ HeaderYear1 CONSTANT)
    Q_PROPERTY(QString monthSeperator READ MonthSeperator CONSTANT)
    Q_PROPERTY(QString headerMonth2 READ HeaderMonth2 CONSTANT)
    Q_PROPERTY(QString headerMonth2Short READ HeaderMonth2Short CONSTANT)
    Q_PROPERTY(QString headerYear2 READ HeaderYear2 CONSTANT)
    Q_PROPERTY(QString weekNumberLandscape READ WeekNumberLandscape CONSTANT)

public:
    explicit WeekViewWeek(DateTime dt);

    static Items Build(std::span<const ICalendarItem> items, const Period& week);

    QString HeaderMonth1() const;
    QString HeaderYear1() const;
    QString MonthSeperator() const;
    QString HeaderMonth2() const;
    /// "Dec" for "December", where the title has no room for the whole names.
    QString HeaderMonth1Short() const;
    QString HeaderMonth2Short() const;
    QString HeaderYear2() const;
    /// "Week 11".
    QString WeekNumberLandscape() const;

private:
    DateTime LastDay() const { return Day(6); }
    bool SpansTwoMonths() const { return Date().Month() != LastDay().Month(); }
};

} // namespace Brevant
