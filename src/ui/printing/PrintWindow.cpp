/*
 * Shows a document in Qt's print preview and prints it whenever the preview asks for its pages.
 * The window object owns printer, preview and a share of the document, so all three last until the
 * preview is finished.
 */
#include "ui/printing/PrintWindow.h"

#include "common/async/Detached.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/printing/documents/PrintDocument.h"

#include <QQuickWindow>

namespace Brevant {

void PrintWindow::Show(std::shared_ptr<PrintDocumentBase> document)
{
    QQuickWindow& mainWindow = Fennick::ScreenHost::Current()->Window();
    auto* window = new PrintWindow(std::move(document));
    // The parent deletes the window if the main window goes first; otherwise `finished` does.
    window->setParent(&mainWindow);

    QPrintPreviewDialog& preview = window->preview_;
    preview.resize(mainWindow.size() * 0.9);
    // A widget has a window to tie to ours only once it has been created.
    preview.winId();
    preview.windowHandle()->setTransientParent(&mainWindow);
    // Returns at once, which is why the window lives on the heap.
    preview.open();
}

PrintWindow::PrintWindow(std::shared_ptr<PrintDocumentBase> document) : document_(std::move(document))
{
    printer_.setDocName("Quillon Print");
    // Set before the preview opens, so that its first request already paginates for this
    // orientation.
    printer_.setPageOrientation(document_->DefaultPrintOrientation());
    connect(&preview_, &QPrintPreviewDialog::paintRequested, this, &PrintWindow::OnPaintRequested);
    connect(&preview_, &QDialog::finished, this, &QObject::deleteLater);
}

// Runs again for each refresh of the preview, not only for the final print. Exceptions stop here
// rather than pass through Qt's signal code, and end in the same message as a false result.
void PrintWindow::OnPaintRequested()
{
    try {
        if (document_->Print(printer_))
            return;
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
    }
    StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("PrintFailure"),
                                                              Localizer::GetString("PrintError")));
}

} // namespace Brevant
