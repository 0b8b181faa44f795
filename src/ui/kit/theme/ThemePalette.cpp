#include "ui/kit/theme/ThemePalette.h"

#include "ui/kit/theme/Contrast.h"

namespace Fennick {
namespace {

using Brevant::QuillonColors::TextTheme;
using Brevant::QuillonColors::ThemeColors;

const QColor kInk("#1b1c20");
const QColor kChalk("#f4f4f6");

QColor InkOn(const QColor& ground)
{
    return WithContrast(IsDark(ground) ? kChalk : kInk, ground);
}

QColor Quieter(const QColor& text, const QColor& ground)
{
    return WithContrast(Mix(text, ground, 0.36), ground);
}

QColor ColorOf(TextTheme theme)
{
    return theme == TextTheme::Dark ? kInk : QColor(Qt::white);
}

bool IsGrey(const QColor& color)
{
    return color.hsvSaturationF() * color.valueF() < 0.1;
}

/// White titles are meant to stand on a picture, so there the ground gives way; otherwise the text does.
void AddBackground(ThemePalette& p, const ThemeColors& choice, bool hasPicture)
{
    const bool groundGivesWay = hasPicture && ContrastRatio(choice.HeaderTextColor, Qt::white) < 1.5;
    const QColor ground = WithAlpha(choice.BackgroundColor, 1);
    p.Background = groundGivesWay ? WithContrast(ground, choice.HeaderTextColor, 5.5) : ground;
    p.HeaderText = WithContrast(choice.HeaderTextColor, p.Background, hasPicture ? 7 : 10);
    p.HeaderTextSecondary = hasPicture ? p.HeaderText : Quieter(p.HeaderText, p.Background);
}

void AddChrome(ThemePalette& p, const ThemeColors& choice)
{
    p.ChromeText = ColorOf(choice.ChromeTextTheme);
    const bool airy = choice.ChromeTextTheme == TextTheme::Dark && !IsDark(p.Background);
    const QColor softened = Mix(choice.ChromeBackgroundColor, p.Background, airy ? 0.8 : 0.1);
    p.Chrome = WithContrast(Mix(softened, p.Accent, airy ? 0.02 : 0), p.ChromeText, 5);
    p.ChromeTextSecondary = Quieter(p.ChromeText, p.Chrome);

    const QColor marks[] = {Mix(choice.ThemeColor, p.Accent, 0.85), p.ChromeText, InkOn(p.ChromeText)};
    for (const QColor& mark : marks) {
        p.ChromeCurrent = Mix(p.Chrome, mark, 0.18);
        if (ContrastRatio(p.ChromeCurrent, p.Chrome) > 1.15 &&
            ContrastRatio(p.ChromeCurrent, p.ChromeText) >= kReadable)
            break;
    }

    const bool accentShows = ContrastRatio(p.Accent, p.Chrome) >= 3;
    p.ChromeAccent = accentShows ? p.Accent : p.ChromeText;
    p.ChromeAccentText = accentShows ? p.AccentText : p.Chrome;
}

void AddCells(ThemePalette& p, const ThemeColors& choice, bool hasPicture)
{
    const bool alike = IsDark(choice.AppointmentBackgroundColor) == IsDark(p.Background);
    const QColor chosen = Mix(choice.AppointmentBackgroundColor, p.Background, alike && !hasPicture ? 0.65 : 0);
    const QColor ground = WithContrast(chosen, InkOn(chosen), 8);

    p.CellText = InkOn(ground);
    p.CellTextSecondary = WithContrast(Mix(p.CellText, ground, 0.36), ground, 5.5);
    p.Cell = WithAlpha(ground, hasPicture ? 0.93 : 1);
    p.CellMuted = WithAlpha(Qt::black, IsDark(ground) ? 0.18 : 0.035);
    p.CellHover = WithAlpha(p.CellText, 0.06);
    p.GridLine = WithAlpha(p.CellText, 0.1);
    p.Dark = IsDark(ground);
}

void AddSurface(ThemePalette& p, const ThemeColors& choice)
{
    p.Surface = p.Dark ? Mix("#2d2e33", p.Cell, 0.12) : QColor(Qt::white);
    p.Text = InkOn(p.Surface);
    p.TextSecondary = Quieter(p.Text, p.Surface);
    p.Border = WithAlpha(p.Text, 0.11);
    p.Hover = WithAlpha(p.Text, p.Dark ? 0.09 : 0.06);
    p.Pressed = WithAlpha(p.Text, p.Dark ? 0.15 : 0.1);
    p.Field = p.Dark ? Mix(p.Surface, Qt::black, 0.18) : p.Surface;
    p.FieldBorder = Mix(p.Surface, p.Text, 0.26);
    p.Scrim = WithAlpha("#0e0f12", p.Dark ? 0.6 : 0.42);

    // A grey button looks disabled, so a grey theme colour leaves the accent blue.
    const double ratio = p.Dark ? 5.5 : kReadable;
    p.Accent = WithContrast(IsGrey(choice.ThemeColor) ? Brevant::QuillonColors::ColorDarkBlue : choice.ThemeColor,
                            p.Surface, ratio);
    p.Danger = WithContrast("#d93636", p.Surface, ratio);
    p.Warning = WithContrast("#d9820b", p.Surface, ratio);
    p.Success = WithContrast("#2b9a58", p.Surface, ratio);
    p.AccentText = p.Dark ? kInk : QColor(Qt::white);
}

void AddMarks(ThemePalette& p, const ThemeColors& choice)
{
    p.AppointmentText = choice.AppointmentTextTheme == TextTheme::Dark ? Qt::black : Qt::white;
    p.AppointmentTextSecondary = WithAlpha(p.AppointmentText, 0.8);

    const QColor softened = Mix(choice.SelectionColor, "#a0a0a0", 0.25);
    p.SelectionText = ContrastRatio(softened, Qt::white) >= 3 ? QColor(Qt::white) : kInk;
    p.Selection = WithContrast(softened, p.SelectionText);
    p.SelectionSoft = WithAlpha(p.Selection, p.Dark ? 0.16 : 0.09);
    p.CellTextSelected = WithContrast(p.Selection, WithAlpha(p.Cell, 1));
    p.HeaderTextSelected = WithContrast(p.Selection, p.Background);
}

} // namespace

ThemePalette ThemePalette::From(const ThemeColors& choice, bool hasPicture)
{
    ThemePalette palette;
    AddBackground(palette, choice, hasPicture);
    AddCells(palette, choice, hasPicture);
    AddSurface(palette, choice);
    AddChrome(palette, choice);
    AddMarks(palette, choice);
    return palette;
}

} // namespace Fennick
