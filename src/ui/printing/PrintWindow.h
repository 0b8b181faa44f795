#pragma once

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace Brevant {

class PrintDocumentBase;

/// The system's print window for one document: its preview, and from there the printer or a PDF file. It deletes itself
/// when it closes, and tells the user when printing has failed.
class PrintWindow : public QObject
{
public:
    static void Show(std::shared_ptr<PrintDocumentBase> document);

private:
    explicit PrintWindow(std::shared_ptr<PrintDocumentBase> document);

    void OnPaintRequested();

    std::shared_ptr<PrintDocumentBase> document_;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewDialog preview_{&printer_};
};

} // namespace Brevant
