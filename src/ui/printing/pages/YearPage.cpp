/*
 * Prints a year as equal month blocks below the title, four across if the area is wider than high
 * and otherwise three, each drawn by MonthBlockPainter.
 */
#include "ui/calendar/blocks/MonthBlockPainter.h"
#include "ui/printing/pages/Paper.h"
#include "ui/printing/pages/PrintedPages.h"

#include <QPainter>

namespace Brevant {

void PaintPage(Paper& paper, QSizeF area, YearViewYear& year)
{
    paper.DrawTitle(area.width(), year.Title());

    const int columns = area.width() > area.height() ? 4 : 3;
    const QSizeF block(area.width() / columns, (area.height() - Paper::kTitleHeight) * columns / YearViewYear::kMonths);
    for (int month = 0; month < YearViewYear::kMonths; ++month) {
        MonthBlockContent content = MonthBlockContent::Of(year, month);
        content.Today = -1;

        QPainter& painter = paper.Painter();
        // Each block is moved from the page's origin, so the shift has to be undone before the
        // next.
        painter.save();
        painter.translate(month % columns * block.width(), Paper::kTitleHeight + month / columns * block.height());
        MonthBlockPainter(content, block).Paint(painter, paper.Palette());
        painter.restore();
    }
}

} // namespace Brevant
