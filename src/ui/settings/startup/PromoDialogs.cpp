#include "ui/settings/startup/PromoDialogs.h"

#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/web/QuillonUrl.h"
#include "common/web/TarnLauncher.h"
#include "common/web/WebBrowser.h"
#include "platform/DeploymentSettings.h"
#include "ui/settings/startup/ContactDialog.h"
#include "ui/settings/startup/RatingModule.h"

namespace Brevant {
namespace {

/// Keeps the request away for a million closings of the editor.
constexpr int kNeverAskAgain = -1000000;

void TrackUserInterface(AnalyticsEventAction action)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, action);
}

} // namespace

NewFeaturesDialog::NewFeaturesDialog(std::function<void()> startupDialogSettingsClicked)
    : PromoDialogBaseControl("NewFeaturesDialogView", AnalyticsViewName::NewFeaturesDialog,
                             std::move(startupDialogSettingsClicked))
{
}

bool NewFeaturesDialog::CanRate()
{
    return !QuillonUrl::ReviewAppUrl().isEmpty();
}

bool NewFeaturesDialog::CanRequestFeature()
{
    const QString address = QuillonUrl::Uservoice();
    return !address.isEmpty() && address != UserFeedback::WindowsFeedback;
}

void NewFeaturesDialog::rateAndReview()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [] {
            RatingModule::ShowRatingDialog();
            QuillonAnalytics::TrackView(AnalyticsViewName::StoreRateAndReview);
            TrackUserInterface(AnalyticsEventAction::UIRateAndReviewNewFeature);
        },
        "btnRateAndReview_Click");
}

void NewFeaturesDialog::requestFeature()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [] {
            UserFeedback::LaunchFeedback(QuillonUrl::Uservoice());
            TrackUserInterface(AnalyticsEventAction::UIUserVoiceNewFeature);
        },
        "btnRequestFeature_Click");
}

ReviewApplicationDialog::ReviewApplicationDialog(std::function<void()> startupDialogSettingsClicked)
    : PromoDialogBaseControl("ReviewApplicationDialogView", AnalyticsViewName::ReviewApplicationDialog,
                             std::move(startupDialogSettingsClicked))
{
}

bool ReviewApplicationDialog::CanGiveFeedback()
{
    return ContactDialog::HasSomethingToOffer();
}

void ReviewApplicationDialog::rateAndReview()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [this] {
            RatingModule::ShowRatingDialog();
            close();
            QuillonAnalytics::TrackView(AnalyticsViewName::StoreRateAndReview);
            TrackUserInterface(AnalyticsEventAction::UIRateAndReview);
        },
        "btnRateAndReview_Click");
}

void ReviewApplicationDialog::feedback()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [this] {
            Fennick::ShowDetached<ContactDialog>();
            close();
            TrackUserInterface(AnalyticsEventAction::UIFeedback);
        },
        "btnFeedback_Click");
}

void ReviewApplicationDialog::closeDialog(bool dontAskAgain)
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            if (dontAskAgain)
                ApplicationSettings::Instance().AppointmentOpenCount.Set(kNeverAskAgain);
            close();
        },
        "btnClose_Click");
}

HalvernIntegrationDialog::HalvernIntegrationDialog(std::function<void()> startupDialogSettingsClicked)
    : PromoDialogBaseControl("HalvernIntegrationDialogView", AnalyticsViewName::HalvernIntegrationDialog,
                             std::move(startupDialogSettingsClicked))
{
}

bool HalvernIntegrationDialog::CanDownload()
{
    return !DeploymentSettings::Get("Store/ArdelleUrl").isEmpty();
}

void HalvernIntegrationDialog::downloadApp()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [] {
            if (TarnLauncher::OpenArdelleStorePage())
                QuillonAnalytics::TrackView(AnalyticsViewName::ShareStoreLink);
        },
        "btnDownloadApp_Click");
}

} // namespace Brevant
