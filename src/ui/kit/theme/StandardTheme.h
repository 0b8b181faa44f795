#pragma once

#include "common/colors/QuillonColors.h"
#include "common/colors/QuillonTheming.h"

#include <optional>
#include <vector>

namespace Fennick {

/// Everything the user can choose about the look.
struct StandardTheme
{
    Brevant::QuillonColors::ThemeColors Colors;
    Brevant::QuillonTheming::BackgroundPicture BackgroundPicture = Brevant::QuillonTheming::BackgroundPicture::None;

    bool operator==(const StandardTheme&) const = default;
};

/// The 22 ready-made themes in the order of the picker. The fourth is that of a new installation.
const std::vector<StandardTheme>& StandardThemes();

/// The index of the standard theme that equals `theme` in every respect.
std::optional<int> TryGetStandardTheme(const StandardTheme& theme);

} // namespace Fennick
