/*
 * Prints the day and week views. Each PaintPage draws its title, the week also its day names, and
 * leaves the rest to PaintTimeGrid. That one paints the whole-day items first, as the height they
 * take decides where the hours begin, then the hour lines, and then each day's items over those
 * lines.
 */
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeConfiguration.h"
#include "ui/printing/pages/Paper.h"
#include "ui/printing/pages/PrintedPages.h"
#include "viewmodels/layout/PixelRules.h"

namespace Brevant {
namespace {

constexpr double kHourColumnWidth = 44;
constexpr double kDayHeaderHeight = 22;
constexpr double kWholeDayRowHeight = 16;
/// The rest of the page belongs to the hours, however many whole-day items there are.
constexpr double kWholeDayShare = 0.35;
constexpr double kGapAboveHours = 8;

/// Gives the height that it took.
double PaintWholeDayItems(Paper& paper, const QRectF& space, TimeGridViewModel& page)
{
    const int dayCount = page.Shown().DayCount();
    // A space 700 high allows 15 rows: 245 / 16, rounded down.
    const int maxRows = int(space.height() * kWholeDayShare / kWholeDayRowHeight);
    std::vector<int> rowsInUse(dayCount);
    for (const WeekCalendarItem& item : page.WholeDayCalendarItems()) {
        // Items in rows that are not drawn are counted too, for the totals below. StartDay serves
        // as an index, so it must not be negative; the end is cut at the last column.
        for (int day = item.StartDay; day < std::min(item.StartDay + item.NumberOfDays, dayCount); ++day)
            rowsInUse[day] = std::max(rowsInUse[day], item.Row + 1);
        if (item.Row < maxRows) {
            const QRectF bar = PixelRules::BarRectangle(item, dayCount, space.width(), kWholeDayRowHeight);
            paper.DrawItem(bar.translated(space.topLeft()), item);
        }
    }

    const QSizeF cell(space.width() / dayCount, kWholeDayRowHeight);
    for (int day = 0; day < dayCount; ++day) {
        const QPointF corner = space.topLeft() + QPointF(day * cell.width() + 4, maxRows * cell.height());
        paper.DrawText({corner, cell}, PixelRules::GetTotalString(rowsInUse[day], maxRows), {10, QFont::Medium, true});
    }
    // A row beyond maxRows is counted when some day needs more, as the totals stand there: with 15
    // allowed, 4 rows take 64 and 20 rows take 256. There has to be at least one day, or max() has
    // nothing to work on.
    return std::min(std::ranges::max(rowsInUse), maxRows + 1) * kWholeDayRowHeight;
}

void PaintHours(Paper& paper, const QRectF& grid)
{
    const QStringList hours = TimeConfiguration::Hours();
    const QStringList minutes = TimeConfiguration::Minutes();
    const double hourHeight = grid.height() / PixelRules::kHoursPerDay;
    for (int hour = 0; hour < PixelRules::kHoursPerDay; ++hour) {
        const double y = grid.top() + hour * hourHeight;
        // The rules start at 0 to run through the column of hours, which lies left of the grid.
        paper.DrawRule({0, y}, {grid.right(), y});
        paper.DrawText({0, y + 2, 18, 14}, hours[hour], {11, QFont::Medium, true, Qt::AlignRight});
        paper.DrawText({20, y + 3, 20, 10}, minutes[hour], {8, QFont::Normal, true, Qt::AlignLeft});
    }
    paper.DrawRule({0, grid.bottom()}, grid.bottomRight());
}

void PaintTimeGrid(Paper& paper, QSizeF area, double top, TimeGridViewModel& page)
{
    QRectF grid(QPointF(kHourColumnWidth, top), QPointF(area.width(), area.height()));
    // The order matters, as setTop also changes the height that is then rounded. From a top of 70
    // in an area 770 high, four whole-day rows put the hours at 142; of the 628 left 576 are used,
    // 24 for each hour.
    grid.setTop(top + PaintWholeDayItems(paper, grid, page) + kGapAboveHours);
    grid.setHeight(Grid24Height(grid.height()));
    PaintHours(paper, grid);

    const QSizeF columnSize(grid.width() / page.Shown().DayCount(), grid.height());
    for (int column = 0; column < page.Shown().DayCount(); ++column) {
        const QRectF day(grid.topLeft() + QPointF(column * columnSize.width(), 0), columnSize);
        paper.DrawRule(day.topLeft(), day.bottomLeft());
        for (const DayCalendarItemBase& item : page.CalendarItems(column))
            paper.DrawItem(QRectF(PixelRules::AbsolutePosition(item, columnSize)).translated(day.topLeft()), item);
    }
    paper.DrawRule(grid.topRight(), grid.bottomRight());
}

} // namespace

int Grid24Height(double available)
{
    constexpr int kQuarters = 4 * PixelRules::kHoursPerDay;
    // Rounds down to a multiple of 96, the quarters of a day; less than 96 gives 0.
    return int(available / kQuarters) * kQuarters;
}

void PaintPage(Paper& paper, QSizeF area, DayViewDay& day)
{
    paper.DrawTitle(area.width(), day.DayName() + ' ' + day.DayTitleMonth() + ' ' + day.DayTitleYear(),
                    day.ShowWeekNumbers() ? day.WeekTitle() : QString());
    PaintTimeGrid(paper, area, Paper::kTitleHeight, day);
}

void PaintPage(Paper& paper, QSizeF area, WeekViewWeek& week)
{
    // An empty part leaves a double space, which simplified() in DrawText takes out.
    const QStringList title{week.HeaderMonth1(), week.HeaderYear1(), week.MonthSeperator(), week.HeaderMonth2(),
                            week.HeaderYear2()};
    paper.DrawTitle(area.width(), title.join(' '), week.ShowWeekNumbers() ? week.WeekNumberLandscape() : QString());

    // The same division as in PaintTimeGrid, so that the names stand over their columns.
    const double columnWidth = (area.width() - kHourColumnWidth) / kDaysPerWeek;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        paper.DrawText({kHourColumnWidth + day * columnWidth, Paper::kTitleHeight, columnWidth, kDayHeaderHeight},
                       GetCustomizedDayNameWithNumber(week.Day(day)), {12, QFont::Medium, false, Qt::AlignCenter});
    }
    PaintTimeGrid(paper, area, Paper::kTitleHeight + kDayHeaderHeight, week);
}

} // namespace Brevant
