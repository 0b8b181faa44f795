/*
 * Reads the stored theme and applies a requested one by comparing the two, so that a picture and a
 * set of colours are each written only when they differ. Settings are written first and the
 * running main page is updated after them. The same stored value also supplies the name for usage
 * reports.
 */
#include "ui/kit/theme/ThemeSettingsHelper.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"

namespace Fennick {

using namespace Brevant;

StandardTheme ThemeSettingsHelper::Stored()
{
    const auto& settings = ApplicationSettings::Instance();
    return {settings.ThemeColors(), QuillonTheming::ParseBackground(settings.BackgroundImageUri())};
}

void ThemeSettingsHelper::Change(const StandardTheme& theme)
{
    auto& settings = ApplicationSettings::Instance();
    // A copy taken before the first write, so both comparisons below are against the old theme.
    const StandardTheme stored = Stored();
    if (theme.BackgroundPicture != stored.BackgroundPicture) {
        settings.BackgroundImageUri.Set(EnumName(theme.BackgroundPicture));
        mainPage_.SetBackgroundImageUri(theme.BackgroundPicture);
    }
    if (theme.Colors != stored.Colors) {
        settings.SetThemeColors(theme.Colors);
        // The new colours are in place before the restart, so that the rebuilt views start with
        // them.
        QuillonColors::InitializeThemeColors(theme.Colors);
        mainPage_.RestartAllViewsInstance();
    }
}

void ThemeSettingsHelper::TraceChosenTheme()
{
    try {
        const StandardTheme theme = Stored();
        // A stored mix of picture and colours that matches no standard theme is reported as
        // "UNKNOWN".
        QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::SelectedTheme,
                                     TryGetStandardTheme(theme) ? EnumName(theme.BackgroundPicture) : "UNKNOWN");
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false);
    }
}

} // namespace Fennick
