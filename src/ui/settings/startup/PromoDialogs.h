#pragma once

#include "ui/settings/startup/PromoDialogBaseControl.h"

namespace Brevant {

/// What is new in this version, with the ways to rate Quillon and to ask for a feature.
class NewFeaturesDialog : public Brevant::PromoDialogBaseControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PromoDialogManager shows it")
    Q_PROPERTY(bool canRate READ CanRate CONSTANT)
    Q_PROPERTY(bool canRequestFeature READ CanRequestFeature CONSTANT)

public:
    explicit NewFeaturesDialog(std::function<void()> startupDialogSettingsClicked);

    Q_INVOKABLE void rateAndReview();
    Q_INVOKABLE void requestFeature();

    /// Whether the deployment names a page for it; a button without one is not shown.
    static bool CanRate();
    static bool CanRequestFeature();
};

/// Asks for a review after the editor has been used often: rate, write to the maker, or leave it.
class ReviewApplicationDialog : public Brevant::PromoDialogBaseControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PromoDialogManager shows it")
    Q_PROPERTY(bool canRate READ CanRate CONSTANT)
    Q_PROPERTY(bool canGiveFeedback READ CanGiveFeedback CONSTANT)

public:
    explicit ReviewApplicationDialog(std::function<void()> startupDialogSettingsClicked);

    Q_INVOKABLE void rateAndReview();
    /// Opens the support dialog in place of this one.
    Q_INVOKABLE void feedback();
    /// With `dontAskAgain` the request does not come back for a long time.
    Q_INVOKABLE void closeDialog(bool dontAskAgain);

    static bool CanRate() { return NewFeaturesDialog::CanRate(); }
    /// Whether the support dialog would offer anything.
    static bool CanGiveFeedback();
    /// Without a way to rate or to write, the request is not made.
    static bool HasSomethingToOffer() { return CanRate() || CanGiveFeedback(); }
};

/// Offers Ardelle, the maker's task list, whose tasks Quillon can show and add.
class HalvernIntegrationDialog : public Brevant::PromoDialogBaseControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PromoDialogManager shows it")
    Q_PROPERTY(bool canDownload READ CanDownload CONSTANT)

public:
    explicit HalvernIntegrationDialog(std::function<void()> startupDialogSettingsClicked);

    Q_INVOKABLE void downloadApp();

    static bool CanDownload();
    /// Without a page to get Ardelle from, Quillon does not offer it by itself.
    static bool HasSomethingToOffer() { return CanDownload(); }
};

} // namespace Brevant
