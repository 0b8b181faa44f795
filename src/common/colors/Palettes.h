#pragma once

#include "common/colors/QuillonColors.h"

#include <optional>
#include <ranges>

namespace Brevant {

inline constexpr auto kCalendarColorIDs = std::views::iota(1, 25);
inline constexpr auto kAppointmentColorIDs = std::views::iota(101, 112);

constexpr bool IsCalendarColor(int colorID)
{
    return colorID >= kCalendarColorIDs.front() && colorID <= kCalendarColorIDs.back();
}

constexpr bool IsAppointmentColor(int colorID)
{
    return colorID >= kAppointmentColorIDs.front() && colorID <= kAppointmentColorIDs.back();
}

/// The opaque colour of an id in a palette, whether or not that palette is in use.
std::optional<QColor> FindPaletteColor(QuillonColors::ColorPalette name, int colorID);

} // namespace Brevant
