#include "common/colors/QuillonColors.h"

#include "common/colors/Palettes.h"
#include "common/errors/Exception.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace Brevant::QuillonColors {
namespace {

constexpr int kTransparentAlpha = 0xA8;

std::atomic<std::optional<ColorPalette>> loadedPalette;
std::mutex themeMutex;
ThemeColors theme;

QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

QColor TextColor(TextTheme text)
{
    return text == TextTheme::Dark ? Qt::black : Qt::white;
}

std::optional<QColor> FindLoadedColor(int colorID)
{
    const auto palette = loadedPalette.load();
    return palette ? FindPaletteColor(*palette, colorID) : std::nullopt;
}

} // namespace

void SetColorPalette()
{
    loadedPalette = ApplicationSettings::Instance().ColorPalette();
    Changed.Raise();
}

QColor GetColor(int colorID)
{
    if (const auto color = FindLoadedColor(colorID))
        return *color;
    throw ArgumentException("Ongeldig colorID opgegeven");
}

QString GetColorName(int colorID)
{
    return Localizer::GetString("PaletteColor" + QString::number(colorID));
}

QColor GetTransparentColor(int colorID)
{
    return WithAlpha(GetColor(colorID), kTransparentAlpha);
}

int GetColorID(const QColor& color)
{
    for (const auto& ids : {kCalendarColorIDs, kAppointmentColorIDs}) {
        if (const auto found = std::ranges::find(ids, std::optional(color), &FindLoadedColor); found != ids.end())
            return *found;
    }
    throw ArgumentException("Unknown color");
}

QColor ThemeColors::Brush(const QString& key) const
{
    const std::pair<const char*, QColor> brushes[] = {
        {"BrushBackground", BackgroundColor},
        {"BrushChromeBackground", WithAlpha(ChromeBackgroundColor, 0xCF)},
        {"BrushChromeBackgroundTransparant", WithAlpha(ChromeBackgroundColor, 0x91)},
        {"BrushAppointmentBackground", WithAlpha(AppointmentBackgroundColor, 0xCF)},
        {"BrushAppointmentBackgroundTransparant", WithAlpha(AppointmentBackgroundColor, 0x91)},
        {"BrushHeaderText", HeaderTextColor},
        {"BrushTheme", ThemeColor},
        {"BrushThemeTransparant", WithAlpha(ThemeColor, 0xBB)},
        {"BrushSelection", SelectionColor},
        {"BrushSelectionNormal", WithAlpha(SelectionColor, 0x99)},
        {"BrushSelectionPointerOver", WithAlpha(SelectionColor, 0x66)},
        {"BrushSelectionPressed", WithAlpha(SelectionColor, 0xDD)},
        {"BrushChromeText", TextColor(ChromeTextTheme)},
        {"BrushAppointmentText", TextColor(AppointmentTextTheme)},
        {"BrushAppointmentSecondaryText",
         WithAlpha(TextColor(AppointmentTextTheme), AppointmentTextTheme == TextTheme::Dark ? 0xC8 : 0x99)},
    };
    for (const auto& [name, color] : brushes) {
        if (key == QLatin1String(name))
            return color;
    }
    throw ArgumentException("Unknown brush " + key);
}

ThemeColors Theme()
{
    const std::scoped_lock lock(themeMutex);
    return theme;
}

void InitializeThemeColors(const ThemeColors& colors)
{
    {
        const std::scoped_lock lock(themeMutex);
        theme = colors;
    }
    Changed.Raise();
}

std::vector<QColor> AllColors()
{
    std::vector<QColor> colors;
    for (const QRgb own : {0x956638, 0x414137, 0xD12D10, 0x462300, 0x65BC05, 0x333337, 0x1E1E1E, 0x346BC5, 0x569CE3,
                           0xEEEEEE, 0xC3C3C3, 0x36373A, 0x202124})
        colors.emplace_back(own);
    for (const QString& name : QColor::colorNames()) {
        if (name == "transparent")
            colors.push_back(WithAlpha(Qt::white, 0));
        else if (!name.contains("grey")) // each is also listed as "gray"
            colors.emplace_back(name);
    }
    return colors;
}

std::vector<QColor> GetSortedColorsByHue()
{
    auto colors = AllColors();
    std::ranges::stable_sort(colors, {}, [](const QColor& color) {
        const float hue = CalculateHue(color.red(), color.green(), color.blue());
        return std::isnan(hue) ? -1 : hue;
    });
    return colors;
}

float CalculateHue(int red, int green, int blue)
{
    const auto [min, max] = std::minmax({red, green, blue});
    if (min == max)
        return NAN;
    const auto range = float(max - min);
    const float sector = max == red     ? float(green - blue) / range
                         : max == green ? 2 + float(blue - red) / range
                                        : 4 + float(red - green) / range;
    return sector < 0 ? sector * 60 + 360 : sector * 60;
}

} // namespace Brevant::QuillonColors
