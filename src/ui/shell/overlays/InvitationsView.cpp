#include "ui/shell/overlays/InvitationsView.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/locks/ReEntryLocker.h"
#include "common/text/Localizer.h"
#include "common/web/WebBrowser.h"
#include "control/BrevantApplication.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {

InvitationsView::InvitationsView(BrevantApplication& application, IViewNavigator& navigator)
    : application_(application), navigator_(navigator), manager_(application.GetModel())
{
}

void InvitationsView::open(const Invitation& invitation)
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [this, id = invitation.UniqueModelID] { return navigator_.NavigateToCalendarItem(id); }, "invitation_Click");
}

void InvitationsView::goToDate(const Invitation& invitation)
{
    const TimeSpan duration = invitation.EndDateTime - invitation.StartDateTime;
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] { Q_EMIT DateRequested(invitation.StartDateTime.Date(), duration); }, "btnGoToDateClick");
}

void InvitationsView::Answer(const Invitation& invitation, RsvpType answer)
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync([=, this] { return SetStatus(invitation, answer); },
                                                     "Answer " + invitation.UniqueModelID.ToString());
}

QCoro::Task<> InvitationsView::SetStatus(Invitation invitation, RsvpType answer)
{
    if (!invitation.Url.isEmpty()) {
        // Not awaited: the message must not hold the answer's guard while it is open.
        if (!WebBrowser::OpenWebAddress(invitation.Url))
            StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("AddressNotOpened")));
        co_return;
    }
    auto store = OnWorker(nullptr, [&application = application_, id = invitation.UniqueModelID, answer] {
        // A synchronisation may have removed it since the list was read.
        if (application.GetModel().GetAppointment(id))
            application.SetAppointmentStatus(id, answer);
    });
    co_await store;
}

} // namespace Brevant
