#include "ui/kit/theme/StandardTheme.h"

#include <algorithm>

namespace Fennick {

const std::vector<StandardTheme>& StandardThemes()
{
    using enum Brevant::QuillonColors::TextTheme;
    using enum Brevant::QuillonTheming::BackgroundPicture;
    // Background, chrome, appointment background, header text, theme, selection, appointment text, chrome text.
    static const std::vector<StandardTheme> themes = {
        {{0xFFFFFF, 0xEEEEEE, 0xEEEEEE, 0x696969, 0x696969, 0xFF0000, Light, Dark}, None},
        {{0x36373A, 0x202124, 0x202124, 0xFFFFFF, 0x696969, 0xFF0000, Light, Light}, None},
        {{0xFFFFFF, 0xFF69B4, 0xFFF0F5, 0x1E1E1E, 0x696969, 0x800080, Light, Light}, CherryBlossom},
        {{0xFFFFFF, 0xC0C0C0, 0xEEEEEE, 0x696969, 0x696969, 0xFF0000, Light, Dark}, None},
        {{0x346BC5, 0xDCDCDC, 0xFFFFFF, 0xF0F8FF, 0x346BC5, 0xFF0000, Light, Dark}, Water},
        {{0x346BC5, 0x569CE3, 0x346BC5, 0xF0F8FF, 0x569CE3, 0xFF0000, Light, Light}, Water},
        {{0xFFFFFF, 0x414137, 0xFFFFFF, 0xFFFFFF, 0x414137, 0xFF0000, Light, Light}, Temple},
        {{0x87CEFA, 0x346BC5, 0xF0F8FF, 0x346BC5, 0x346BC5, 0xFF0000, Light, Light}, Turtle},
        {{0x87CEFA, 0x87CEFA, 0xFFFFFF, 0xFFFFFF, 0x008B8B, 0xFF0000, Light, Light}, Surfer},
        {{0x006400, 0xDCDCDC, 0xFFFFFF, 0xFFFFFF, 0x65BC05, 0xFF0000, Light, Dark}, Frog},
        {{0x006400, 0x00FF00, 0x006400, 0x00FF00, 0x65BC05, 0xFF0000, Light, Dark}, Frog},
        {{0xCD853F, 0xFAF0E6, 0xFAF0E6, 0xFFFFFF, 0xCD853F, 0xFF0000, Light, Dark}, Dandelions},
        {{0x956638, 0x956638, 0xFFDEAD, 0xFFFFFF, 0x956638, 0xFF0000, Light, Light}, Impala},
        {{0x696969, 0xA9A9A9, 0xA9A9A9, 0xFFFFFF, 0x696969, 0xFF0000, Dark, Light}, Autumn},
        {{0x696969, 0xD12D10, 0x462300, 0xFFFFFF, 0x800000, 0xFF0000, Dark, Light}, Autumn},
        {{0x8B0000, 0x8B0000, 0x1E1E1E, 0xFFFFFF, 0x1E1E1E, 0xFFD700, Light, Light}, Glitter},
        {{0x000000, 0xFFA500, 0x696969, 0xFFFFFF, 0x696969, 0xFF0000, Light, Dark}, Clock},
        {{0x4B0082, 0xF5F5F5, 0xF5F5F5, 0xFFFFFF, 0x696969, 0xFF0000, Light, Dark}, Bridge},
        {{0x4B0082, 0x1E1E1E, 0x1E1E1E, 0xFFFFFF, 0x696969, 0xFF0000, Light, Light}, Bridge},
        {{0x333337, 0x1E90FF, 0x1E1E1E, 0xA9A9A9, 0x1E90FF, 0xFF0000, Dark, Dark}, Planet},
        {{0x333337, 0xEEEEEE, 0xEEEEEE, 0xFFFFFF, 0x000000, 0xFF0000, Light, Dark}, Planet},
        {{0xFFFFFF, 0x569CE3, 0xEEEEEE, 0x569CE3, 0x569CE3, 0xFF0000, Light, Light}, Flowers},
    };
    return themes;
}

std::optional<int> TryGetStandardTheme(const StandardTheme& theme)
{
    const auto& themes = StandardThemes();
    const auto match = std::ranges::find(themes, theme);
    return match == themes.end() ? std::nullopt : std::optional<int>(match - themes.begin());
}

} // namespace Fennick
