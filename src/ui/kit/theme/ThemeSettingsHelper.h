#pragma once

#include "ui/kit/application/IMainPageHelper.h"
#include "ui/kit/theme/StandardTheme.h"

namespace Fennick {

/// Reads and changes the stored theme for the dialogs that offer it.
class ThemeSettingsHelper
{
public:
    explicit ThemeSettingsHelper(IMainPageHelper& mainPage) : mainPage_(mainPage) {}

    static StandardTheme Stored();

    /// Stores and applies what differs from the stored theme: a standard theme, or `Stored()` with one thing changed.
    /// The views are rebuilt once if any colour differs, and not for a picture alone.
    void Change(const StandardTheme& theme);

    /// Reports which standard theme is in use; never throws.
    static void TraceChosenTheme();

private:
    IMainPageHelper& mainPage_;
};

} // namespace Fennick
