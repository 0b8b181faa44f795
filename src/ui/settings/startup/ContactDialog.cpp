#include "ui/settings/startup/ContactDialog.h"

#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/web/EMail.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"

namespace Brevant {

ContactDialog::ContactDialog() : Screen(Fennick::QmlFile("Quillon.Settings", "ContactDialogView")) {}

void ContactDialog::Show()
{
    Fennick::ShowDetached<ContactDialog>();
}

bool ContactDialog::HasFaq()
{
    return !QuillonUrl::Faq().isEmpty();
}

bool ContactDialog::HasUservoice()
{
    return !QuillonUrl::Uservoice().isEmpty();
}

bool ContactDialog::HasEmail()
{
    return !QuillonUrl::SupportEMail().isEmpty();
}

void ContactDialog::openFaq()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [] {
            WebBrowser::OpenUrl(QuillonUrl::Faq());
            QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIFaq);
        },
        "btnFaq_Click");
}

void ContactDialog::openUservoice()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [] {
            UserFeedback::LaunchFeedback(QuillonUrl::Uservoice());
            QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIUserVoice);
        },
        "btnUservoice_Click");
}

void ContactDialog::writeEmail()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [] {
            EMail::StartEMailClient(QuillonUrl::SupportEMail(), SupportSubject(), SupportBody());
            QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIEmail);
        },
        "btnEmail_Click");
}

QString ContactDialog::SupportSubject()
{
    return "Quillon Support Request";
}

QString ContactDialog::SupportBody()
{
    return EMail::GetBodySupportInfo();
}

} // namespace Brevant
