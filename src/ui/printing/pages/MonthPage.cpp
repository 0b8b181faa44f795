/*
 * Prints a month as a grid of weeks. PaintPage draws the title, the weekday names and the rules,
 * then gives each week's row to PaintWeek, which draws the day numbers and totals first and the
 * item bars below them. Both divide the same width by the days of a week, so numbers and bars line
 * up with the column rules.
 */
#include "ui/printing/pages/Paper.h"
#include "ui/printing/pages/PrintedPages.h"
#include "viewmodels/layout/PixelRules.h"

namespace Brevant {
namespace {

constexpr double kPrintColumn0Width = 24;
constexpr double kWeekdayHeight = 22;
constexpr double kDayNumberHeight = 20;
constexpr double kItemRowHeight = 15;

void PaintWeek(Paper& paper, const QRectF& row, MonthViewMonth& month, int number)
{
    const MonthViewWeek& week = month.Week(number);
    const QRectF items = row.adjusted(0, kDayNumberHeight, 0, 0);
    const int rows = PixelRules::ItemRowCount(items.height(), kItemRowHeight);
    // kMinRowHeight is the upper limit here: in a tall week the bars keep that height and leave
    // the rest free.
    const double rowHeight = std::min(std::floor(items.height() / rows), PixelRules::kMinRowHeight);

    const double dayWidth = row.width() / kDaysPerWeek;
    for (int column = 0; column < kDaysPerWeek; ++column) {
        const DateTime day = month.Grid().Day(number, column);
        const bool isInMonth = month.Grid().IsInMonth(day);
        const QRectF heading(row.left() + column * dayWidth + 5, row.top(), dayWidth - 10, kDayNumberHeight);
        paper.DrawText(heading, QString::number(day.Day()),
                       {12, isInMonth ? QFont::DemiBold : QFont::Light, !isInMonth});
        paper.DrawText(heading, PixelRules::GetTotalString(week.TotalAppointments[column], rows),
                       {10, QFont::Medium, true, Qt::AlignRight | Qt::AlignVCenter});
    }

    for (const WeekCalendarItem& item : week.CalendarItems) {
        // Rows count from 0, so an item whose row is equal to rows or higher is not drawn. The
        // totals in the headings are made with the same row count.
        if (item.Row < rows && item.NumberOfDays > 0) {
            const QRectF bar = PixelRules::BarRectangle(item, kDaysPerWeek, items.width(), rowHeight);
            paper.DrawItem(bar.adjusted(2, 0, -1, 0).translated(items.topLeft()), item);
        }
    }
}

} // namespace

void PaintPage(Paper& paper, QSizeF area, MonthViewMonth& month)
{
    paper.DrawTitle(area.width(), month.MonthName() + ' ' + month.Year());

    const double left = month.ShowWeekNumbers() ? kPrintColumn0Width : 0;
    const QRectF grid(QPointF(left, Paper::kTitleHeight + kWeekdayHeight), QPointF(area.width(), area.height()));
    const double dayWidth = grid.width() / kDaysPerWeek;
    const QStringList weekdays = WeekHeaderDescription(WeekdayPattern::Long);
    // One turn more than there are days, for the rule at the right edge; value() then gives an
    // empty name, which DrawText skips.
    for (int column = 0; column <= kDaysPerWeek; ++column) {
        const double x = left + column * dayWidth;
        paper.DrawText({x + 5, Paper::kTitleHeight, dayWidth - 5, kWeekdayHeight}, weekdays.value(column),
                       {11, QFont::Medium, true});
        paper.DrawRule({x, grid.top()}, {x, grid.bottom()});
    }

    // In an area 720 high the grid has 720 - 48 - 22 = 650, so five weeks get 130 each, 110 of it
    // for items.
    const double rowHeight = grid.height() / month.Grid().WeekCount;
    const QStringList weekNumbers = month.WeekNumbers();
    for (int week = 0; week < month.Grid().WeekCount; ++week) {
        const QRectF row(left, grid.top() + week * rowHeight, grid.width(), rowHeight);
        paper.DrawRule(row.topLeft(), row.topRight());
        // Without week numbers left is 0, and DrawText returns at once for a box without width.
        paper.DrawText({0, row.top(), left, kDayNumberHeight}, weekNumbers[week], {10, QFont::Normal, true});
        PaintWeek(paper, row, month, week);
    }
    paper.DrawRule(grid.bottomLeft(), grid.bottomRight());
}

} // namespace Brevant
