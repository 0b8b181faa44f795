/*
 * Draws one page of the printed list, from top to bottom. PaintPage moves y down by a fixed height
 * for each heading and item: a day with two items takes 30 + 2 * 34 = 98. It does not compare y
 * with the area, so the days passed have to fit already.
 */
#include "ui/printing/pages/Paper.h"
#include "ui/printing/pages/PrintedPages.h"

namespace Brevant {
namespace {

constexpr double kIndent = 30;

void PaintHeading(Paper& paper, const QRectF& row, const ListViewDay& day)
{
    // A month's entry has a larger heading of its own, without a rule or a day number.
    if (day.MonthVisible) {
        paper.DrawText(row, day.Month(), {19, QFont::DemiBold, false, Qt::AlignLeft});
        return;
    }
    paper.DrawRule(row.topLeft(), row.topRight());
    paper.DrawText(row, QString::number(day.Date.Day()), {15, QFont::DemiBold});
    paper.DrawText(row.adjusted(kIndent, 0, 0, 0), day.DayName(), {13, QFont::Medium, true});
}

void PaintItem(Paper& paper, const QRectF& row, const ListViewCalendarItem& item)
{
    const QRectF box = row.adjusted(kIndent, 0, 0, -3);
    paper.DrawItemGround(box, item.Color);

    const QRectF text = box.adjusted(9, 1, -4, -1);
    // Without a second text the subject gets the full 29 and may wrap to two lines of 13.4;
    // otherwise its 16 hold one.
    const double subjectHeight = item.TimeAndLocation.isEmpty() ? text.height() : 16;
    paper.DrawText({text.topLeft(), QSizeF(text.width(), subjectHeight)}, (item.IsTask ? "○ " : "") + item.Subject,
                   {11, QFont::Medium});
    paper.DrawText(text.adjusted(0, subjectHeight - 1, 0, 0), item.TimeAndLocation, {10, QFont::Normal, true});
}

} // namespace

void PaintPage(Paper& paper, QSizeF area, std::span<const ListViewDay> days)
{
    double y = 0;
    for (const ListViewDay& day : days) {
        PaintHeading(paper, {0, y, area.width(), kHeaderContainerHeight}, day);
        y += kHeaderContainerHeight;
        for (const ListViewCalendarItem& item : day.CalendarItems) {
            PaintItem(paper, {0, y, area.width(), kItemContainerHeight}, item);
            y += kItemContainerHeight;
        }
    }
}

} // namespace Brevant
