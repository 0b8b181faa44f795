#pragma once

#include "common/time/DateTime.h"
#include "viewmodels/ApplicationViewType.h"

#include <QPageLayout>
#include <QRectF>
#include <memory>

QT_FORWARD_DECLARE_CLASS(QPrinter)

namespace Brevant {

class Model;
class Paper;

/// One view over a range of days, as pages. It holds its items, so a preview and the print after it ask the store
/// nothing.
class PrintDocumentBase
{
public:
    /// Reads the store once, and so blocks; everything else belongs to the GUI thread. `end` is the last day printed.
    static std::unique_ptr<PrintDocumentBase> Create(Model& model, ApplicationViewType view, DateTime start,
                                                     DateTime end);

    virtual ~PrintDocumentBase() = default;

    virtual QPageLayout::Orientation DefaultPrintOrientation() const = 0;
    /// Whether it has no pages, on any paper.
    virtual bool IsEmpty() const = 0;
    /// Divides the document among pages with that printable area, and gives their number.
    virtual int Paginate(QSizeF area) = 0;

    /// Prints the pages that the printer's settings ask for. False when the printer failed.
    [[nodiscard]] bool Print(QPrinter& printer);

private:
    /// Pages count from 0.
    virtual void PaintPageContent(Paper& paper, QSizeF area, int page) const = 0;
};

/// The part of a sheet that is printed on: centred, within what the printer can reach, and with a margin all round.
QRectF PrintableArea(QSizeF sheet, QSizeF imageable);

} // namespace Brevant
