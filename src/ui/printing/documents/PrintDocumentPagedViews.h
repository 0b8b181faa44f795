#pragma once

#include "ui/printing/documents/PrintDocument.h"
#include "ui/printing/pages/PrintedPages.h"

namespace Brevant {

/// A sheet for each day, week, month or year that the range touches, with the items placed as on the screen's `Page`.
template <class Page>
class PrintDocumentPagedView final : public PrintDocumentBase
{
public:
    PrintDocumentPagedView(Model& model, DateTime start, DateTime end);

    QPageLayout::Orientation DefaultPrintOrientation() const override;
    bool IsEmpty() const override { return pageDates_.empty(); }
    int Paginate(QSizeF) override { return int(pageDates_.size()); }

private:
    void PaintPageContent(Paper& paper, QSizeF area, int page) const override;

    std::vector<DateTime> pageDates_;
    std::vector<typename Page::Items> items_;
};

using PrintDocumentDayView = PrintDocumentPagedView<DayViewDay>;
using PrintDocumentWeekView = PrintDocumentPagedView<WeekViewWeek>;
using PrintDocumentMonthView = PrintDocumentPagedView<MonthViewMonth>;
using PrintDocumentYearView = PrintDocumentPagedView<YearViewYear>;

} // namespace Brevant
