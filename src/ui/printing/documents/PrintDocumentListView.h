#pragma once

#include "ui/printing/documents/PrintDocument.h"
#include "viewmodels/calendar/ListViewModel.h"

namespace Brevant {

/// Divides a list among pages of that height. Each page starts with a month's heading, and a day is split only when
/// it is taller than a page.
std::vector<ListViewDayList> PaginateList(const ListViewDayList& days, double pageHeight);

class PrintDocumentListView final : public PrintDocumentBase
{
public:
    PrintDocumentListView(Model& model, DateTime start, DateTime end);

    QPageLayout::Orientation DefaultPrintOrientation() const override { return QPageLayout::Portrait; }
    bool IsEmpty() const override { return days_.empty(); }
    int Paginate(QSizeF area) override;

private:
    void PaintPageContent(Paper& paper, QSizeF area, int page) const override;

    ListViewDayList days_;
    std::optional<double> pageHeight_;
    std::vector<ListViewDayList> pages_;
};

} // namespace Brevant
