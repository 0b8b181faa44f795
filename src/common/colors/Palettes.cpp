#include "common/colors/Palettes.h"

#include <array>

namespace Brevant {
namespace {

struct Palette
{
    std::array<QRgb, kCalendarColorIDs.size()> Calendars;
    std::array<QRgb, kAppointmentColorIDs.size()> Appointments;
};

// New calendars take successive ids, so neighbours lie far apart in hue. Every colour has a contrast of at
// least 4.5 with white and 3 with black. Classic is Modern, muted.
// clang-format off
constexpr Palette kModern{
    {
        0xD5382F, 0x00796B, 0x8E44AD, 0xC2540A, 0x4F5BD5, 0x2E7D32, 0xC2185B, 0x1A6FD6,
        0x946C00, 0x007C99, 0xA8433C, 0x5F7D12, 0x7C4DDB, 0x8D5B3F, 0x0B8457, 0xA833B0,
        0x546E7A, 0xCC4419, 0x2F6690, 0x6F7422, 0x6F52A2, 0xC43A86, 0x1F7078, 0x74706B,
    },
    {
        0x6370B8, 0x2E825E, 0x8E3AB0, 0xC14E49, 0x8C7200, 0xC94A12, 0x0A78B4, 0x666666,
        0x4355B9, 0x0B7D45, 0xCF2222,
    },
};

constexpr Palette kClassic{
    {
        0xA64F4A, 0x1D6D64, 0x734E83, 0x9B5B30, 0x5058A8, 0x406F42, 0x9A3A60, 0x3C689F,
        0x7F6522, 0x237083, 0x834E4A, 0x5D702C, 0x6F4EB1, 0x735849, 0x287659, 0x854789,
        0x556369, 0x9F533C, 0x416078, 0x666936, 0x64557E, 0x984F77, 0x336469, 0x686664,
    },
    {
        0x606895, 0x41735E, 0x774B89, 0x985755, 0x7A6920, 0x9D5637, 0x2E6E91, 0x5D5D5D,
        0x50598C, 0x276F4C, 0xA14242,
    },
};
// clang-format on

} // namespace

std::optional<QColor> FindPaletteColor(QuillonColors::ColorPalette name, int colorID)
{
    const Palette& palette = name == QuillonColors::ColorPalette::Modern ? kModern : kClassic;
    if (IsCalendarColor(colorID))
        return QColor(palette.Calendars[colorID - kCalendarColorIDs.front()]);
    if (IsAppointmentColor(colorID))
        return QColor(palette.Appointments[colorID - kAppointmentColorIDs.front()]);
    return std::nullopt;
}

} // namespace Brevant
