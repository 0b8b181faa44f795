/*
 * Takes a view and two days from the user, builds the document on a worker and hands it to the
 * print window. The dialog shows itself as preparing while that runs, and closes only once the
 * window has been opened. An invalid range, an empty document or an error leaves it open with a
 * message.
 */
#include "ui/printing/PrintDialog.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/printing/PrintWindow.h"
#include "ui/printing/documents/PrintDocument.h"

namespace Brevant {
namespace {

using enum ApplicationViewType;
using Fennick::QuillonMessageDialog::ShowOKDialog;

// The position here is the `viewIndex` that the QML side sees, so both must keep the same order.
constexpr std::array kViews{Day, Week, Month, Year, List};

} // namespace

// The view becomes its position in `kViews`: Month gives 2. A view that is not listed would give
// 5, which `kViews.at()` later rejects with an exception.
PrintDialog::PrintDialog(ApplicationViewType view, DateTime start, DateTime end)
    : Screen(Fennick::QmlFile("Quillon.Printing", "PrintDialogView")),
      viewIndex_(int(std::ranges::find(kViews, view) - kViews.begin()))
{
    from_->SetSelectedDate(start.Date());
    to_->SetSelectedDate(end.Date());
    QuillonAnalytics::TrackView(AnalyticsViewName::PrintDialog);
}

void PrintDialog::printPreview()
{
    StartDetached(PrintPreview());
}

QCoro::Task<> PrintDialog::PrintPreview()
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::PrintPreview);
    // Equal dates pass, and print a single day.
    if (from_->SelectedDate() > to_->SelectedDate()) {
        StartDetached(ShowOKDialog(Localizer::GetString("PrintStartDateMustBeBeforeEndDate")));
        co_return;
    }

    // The dialog may be gone when the await returns, since a successful run closes it; the pointer
    // is then null and the state is left alone.
    const QPointer alive(this);
    SetPreparing(true);
    try {
        co_await OpenPrintWindow();
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "btnPrintPreview_Click");
        StartDetached(ShowOKDialog(error.what(), Localizer::GetString("PrintError")));
    }
    if (alive)
        SetPreparing(false);
}

QCoro::Task<> PrintDialog::OpenPrintWindow()
{
    // View and dates are copied here on the GUI thread, so the worker never reads the dialog or
    // its date fields.
    auto load = OnWorker(this, [view = kViews.at(viewIndex_), from = from_->SelectedDate(), to = to_->SelectedDate()] {
        return std::shared_ptr(PrintDocumentBase::Create(BrevantApplication::Instance().GetModel(), view, from, to));
    });
    auto document = co_await load;
    // The user may have closed the dialog during loading, and then no print window should appear.
    if (!IsOpen())
        co_return;
    if (document->IsEmpty()) {
        StartDetached(ShowOKDialog(Localizer::GetString("PrintNothingToPrint")));
        co_return;
    }
    PrintWindow::Show(std::move(document));
    close();
}

void PrintDialog::SetPreparing(bool isPreparing)
{
    isPreparing_ = isPreparing;
    Q_EMIT changed();
}

} // namespace Brevant
