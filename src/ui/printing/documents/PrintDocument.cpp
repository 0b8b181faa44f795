/*
 * Chooses the document class for a view and runs the printing that all of them share: measure the
 * paper, paginate, pick the requested pages and paint them. Everything is laid out in units of
 * 1/96 inch, and the painter's scale turns these into printer dots.
 */
#include "ui/printing/documents/PrintDocument.h"

#include "ui/printing/documents/PrintDocumentListView.h"
#include "ui/printing/documents/PrintDocumentPagedViews.h"
#include "ui/printing/pages/Paper.h"

#include <QPainter>
#include <QPrinter>

namespace Brevant {
namespace {

// Shares of the sheet, taken on each side: a sheet 816 units wide keeps 61.2 free at left and
// right.
constexpr double kApplicationContentMarginLeft = 0.075;
constexpr double kApplicationContentMarginTop = 0.03;
constexpr double kUnitsPerInch = 96;

/// The pages to print, counted from 0.
std::vector<int> ChosenPages(const QPrinter& printer, int pageCount)
{
    // A page range that was selected but left empty counts as no limit.
    const bool isLimited = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
    std::vector<int> pages;
    for (int page = 0; page < pageCount; ++page) {
        // The printer counts pages from 1: for the range 2-3 of five pages this gives 1 and 2.
        if (!isLimited || printer.pageRanges().contains(page + 1))
            pages.push_back(page);
    }
    return pages;
}

} // namespace

std::unique_ptr<PrintDocumentBase> PrintDocumentBase::Create(Model& model, ApplicationViewType view, DateTime start,
                                                             DateTime end)
{
    switch (view) {
    case ApplicationViewType::Day: return std::make_unique<PrintDocumentDayView>(model, start, end);
    case ApplicationViewType::Week: return std::make_unique<PrintDocumentWeekView>(model, start, end);
    case ApplicationViewType::Year: return std::make_unique<PrintDocumentYearView>(model, start, end);
    case ApplicationViewType::List: return std::make_unique<PrintDocumentListView>(model, start, end);
    case ApplicationViewType::Month: break;
    }
    // Stands after the switch so that a value outside the enumeration also returns a document.
    return std::make_unique<PrintDocumentMonthView>(model, start, end);
}

bool PrintDocumentBase::Print(QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRectPixels(int(kUnitsPerInch));
    const QRectF imageable = layout.paintRectPixels(int(kUnitsPerInch));
    const QRectF area = PrintableArea(sheet.size(), imageable.size());
    // Paginated anew on every call, as paper or orientation may have changed since the last one.
    const std::vector<int> pages = ChosenPages(printer, Paginate(area.size()));
    // Nothing to print is a success, and returning before `begin` leaves the printer untouched.
    if (pages.empty())
        return true;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // At 1200 dpi the factor is 12.5.
    painter.scale(printer.logicalDpiX() / kUnitsPerInch, printer.logicalDpiY() / kUnitsPerInch);
    // The painter starts at the corner of what the printer can reach.
    painter.translate(area.topLeft() - imageable.topLeft());

    Paper paper(painter);
    for (const int page : pages) {
        // `begin` has already opened the first sheet, so a new one is asked for only between
        // pages.
        if (page != pages.front() && !printer.newPage())
            return false;
        PaintPageContent(paper, area.size(), page);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

QRectF PrintableArea(QSizeF sheet, QSizeF imageable)
{
    // The smaller of what the printer reaches and what the margins leave: of 816 by 1056 units,
    // the margins leave 693.6 by 992.64.
    QRectF area(0, 0, std::min(imageable.width(), sheet.width() * (1 - 2 * kApplicationContentMarginLeft)),
                std::min(imageable.height(), sheet.height() * (1 - 2 * kApplicationContentMarginTop)));
    area.moveCenter({sheet.width() / 2, sheet.height() / 2});
    return area;
}

} // namespace Brevant
