#include "ui/shell/Destinations.h"

#include "ui/printing/PrintDialog.h"

namespace Brevant {

QCoro::Task<> Destinations::OpenAppointment(IAppointment)
{
    co_return;
}

bool Destinations::IsEditorOpen() const
{
    return false;
}

QCoro::Task<bool> Destinations::LeaveEditor()
{
    co_return true;
}

void Destinations::ShowMainSettings() {}

void Destinations::ShowPrintDialog(ApplicationViewType view, DateTime firstDay, DateTime lastDay)
{
    Fennick::ShowDetached<PrintDialog>(view, firstDay, lastDay);
}

QCoro::Task<> Destinations::ShowStartupDialog(StartupDialog)
{
    co_return;
}

void Destinations::ShowArdellePromotion() {}

void Destinations::ShowWebCalDialog(const QString&) {}

void Destinations::FinishOAuthSignIn(const QString&) {}

} // namespace Brevant
