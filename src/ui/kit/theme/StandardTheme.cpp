/*
 * Holds the table of ready-made themes and finds which of them a given theme equals. A theme's
 * position in the table is its only identity here, so the order of the rows decides what an index
 * means.
 */
#include "ui/kit/theme/StandardTheme.h"

#include <algorithm>

namespace Fennick {

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. Inserting or moving a row shifts the indices of the rows behind it.
const std::vector<StandardTheme>& StandardThemes()
{
    using enum Brevant::QuillonColors::TextTheme;
    using enum Brevant::QuillonTheming::BackgroundPicture;
    // Background, chrome, appointment background, header text, theme, selection, appointment text, chrome text.
    static const std::vector<StandardTheme> themes = {
        {{"#ffffff", "#eeeeee", "#eeeeee", "#696969", "#696969", "#ff0000", Light, Dark}, None},
        {{"#36373a", "#202124", "#202124", "#ffffff", "#696969", "#ff0000", Light, Light}, None},
        {{"#ffffff", "#ff69b4", "#fff0f5", "#1e1e1e", "#696969", "#800080", Light, Light}, CherryBlossom},
        {{"#ffffff", "#c0c0c0", "#eeeeee", "#696969", "#696969", "#ff0000", Light, Dark}, None},
        {{"#346bc5", "#dcdcdc", "#ffffff", "#f0f8ff", "#346bc5", "#ff0000", Light, Dark}, Water},
        {{"#346bc5", "#569ce3", "#346bc5", "#f0f8ff", "#569ce3", "#ff0000", Light, Light}, Water},
        {{"#ffffff", "#414137", "#ffffff", "#ffffff", "#414137", "#ff0000", Light, Light}, Temple},
        {{"#87cefa", "#346bc5", "#f0f8ff", "#346bc5", "#346bc5", "#ff0000", Light, Light}, Turtle},
        {{"#87cefa", "#87cefa", "#ffffff", "#ffffff", "#008b8b", "#ff0000", Light, Light}, Surfer},
        {{"#006400", "#dcdcdc", "#ffffff", "#ffffff", "#65bc05", "#ff0000", Light, Dark}, Frog},
        {{"#006400", "#00ff00", "#006400", "#00ff00", "#65bc05", "#ff0000", Light, Dark}, Frog},
        {{"#cd853f", "#faf0e6", "#faf0e6", "#ffffff", "#cd853f", "#ff0000", Light, Dark}, Dandelions},
        {{"#956638", "#956638", "#ffdead", "#ffffff", "#956638", "#ff0000", Light, Light}, Impala},
        {{"#696969", "#a9a9a9", "#a9a9a9", "#ffffff", "#696969", "#ff0000", Dark, Light}, Autumn},
        {{"#696969", "#d12d10", "#462300", "#ffffff", "#800000", "#ff0000", Dark, Light}, Autumn},
        {{"#8b0000", "#8b0000", "#1e1e1e", "#ffffff", "#1e1e1e", "#ffd700", Light, Light}, Glitter},
        {{"#000000", "#ffa500", "#696969", "#ffffff", "#696969", "#ff0000", Light, Dark}, Clock},
        {{"#4b0082", "#f5f5f5", "#f5f5f5", "#ffffff", "#696969", "#ff0000", Light, Dark}, Bridge},
        {{"#4b0082", "#1e1e1e", "#1e1e1e", "#ffffff", "#696969", "#ff0000", Light, Light}, Bridge},
        {{"#333337", "#1e90ff", "#1e1e1e", "#a9a9a9", "#1e90ff", "#ff0000", Dark, Dark}, Planet},
        {{"#333337", "#eeeeee", "#eeeeee", "#ffffff", "#000000", "#ff0000", Light, Dark}, Planet},
        {{"#ffffff", "#569ce3", "#eeeeee", "#569ce3", "#569ce3", "#ff0000", Light, Light}, Flowers},
    };
    return themes;
}

std::optional<int> TryGetStandardTheme(const StandardTheme& theme)
{
    const auto& themes = StandardThemes();
    // The comparison covers the colours and the picture together. Rows 9 and 10 share the Frog
    // picture and the background #006400 and are told apart by other colours, such as the chrome;
    // a theme with a single colour changed from a row no longer matches that row.
    const auto match = std::ranges::find(themes, theme);
    // Counted from zero, so the CherryBlossom row gives 2 and the first row gives 0, which is a
    // match and differs from the empty result.
    return match == themes.end() ? std::nullopt : std::optional<int>(match - themes.begin());
}

} // namespace Fennick
