#pragma once

#include "common/logging/AnalyticsNames.h"
#include "ui/kit/screens/Screen.h"

#include <functional>
#include <optional>

namespace Brevant {

/// A dialog that offers something nobody asked for, with the link that leads to switching such dialogs off.
class PromoDialogBaseControl : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base")
    Q_PROPERTY(bool promoLinkVisible READ PromoLinkVisible CONSTANT)
    Q_PROPERTY(bool optInOutVisible READ OptInOutVisible CONSTANT)

public:
    /// Closes the dialog first, so that whoever waits for it goes on, and then opens the start-up dialog settings.
    Q_INVOKABLE void openStartupDialogSettings();

    /// The sibling product asks its own opt-out question instead of offering the link.
    static bool PromoLinkVisible() { return true; }
    static bool OptInOutVisible() { return false; }

protected:
    PromoDialogBaseControl(const QString& view, std::optional<AnalyticsViewName> analyticsView,
                           std::function<void()> startupDialogSettingsClicked);

private:
    std::function<void()> startupDialogSettingsClicked_;
};

} // namespace Brevant
