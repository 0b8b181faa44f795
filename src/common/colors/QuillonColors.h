#pragma once

#include "common/async/Event.h"
#include "common/serialization/EnumNames.h"

#include <QColor>
#include <cstdint>
#include <vector>

/// The category palette in use and the colours of the theme. Safe on any thread.
namespace Brevant::QuillonColors {

/// The colour of text: `Light` is white, `Dark` is black.
enum class TextTheme : std::uint8_t { Light = 1, Dark = 2 };

/// White text is readable on every colour of either palette.
QUILLON_NAMED_ENUM(ColorPalette, Modern, Classic)

inline constexpr QColor ColorDarkBlue{0x27, 0x75, 0xEC};

/// Loads the palette that the setting "ColorPalette" names.
void SetColorPalette();

/// The colour of an id (1 to 24, 101 to 111). Both throw for any other id, and before a palette is loaded.
QColor GetColor(int colorID);
QColor GetTransparentColor(int colorID);

/// The id of an opaque colour of the palette; throws "Unknown color" for any other.
int GetColorID(const QColor& color);

/// The name of a colour id, the same in both palettes, which are one set of hues.
QString GetColorName(int colorID);

/// The colours the user can choose for the theme. The defaults are those of a new installation.
struct ThemeColors
{
    QColor BackgroundColor{0xFF, 0xFF, 0xFF};
    QColor ChromeBackgroundColor{0xC0, 0xC0, 0xC0};
    QColor AppointmentBackgroundColor{0xEE, 0xEE, 0xEE};
    QColor HeaderTextColor{0x69, 0x69, 0x69};
    QColor ThemeColor{0x69, 0x69, 0x69};
    QColor SelectionColor{0xFF, 0x00, 0x00};
    TextTheme AppointmentTextTheme = TextTheme::Light;
    TextTheme ChromeTextTheme = TextTheme::Dark;

    /// A colour derived from these, by its name: "BrushBackground", "BrushThemeTransparant",
    /// "BrushAppointmentSecondaryText" and so on. Throws for an unknown name.
    QColor Brush(const QString& key) const;

    bool operator==(const ThemeColors&) const = default;
};

ThemeColors Theme();

/// Applies a theme without storing it. To change one colour, change it in a copy of `Theme()`.
void InitializeThemeColors(const ThemeColors& colors);

/// Raised on the changing thread when the theme is applied and when a palette is loaded.
inline Event<> Changed;

/// The colours offered for a theme: thirteen of our own, then the named web colours.
std::vector<QColor> AllColors();
/// Greys first.
std::vector<QColor> GetSortedColorsByHue();
/// In degrees; not a number for a grey.
float CalculateHue(int red, int green, int blue);

} // namespace Brevant::QuillonColors
