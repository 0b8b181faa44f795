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

/// Black or white: one of them reads on any colour.
QColor ColorOf(TextTheme theme)
{
    return theme == TextTheme::Dark ? Qt::black : Qt::white;
}

/// The text colour that reads on `ground`: the chosen one where it does, else whichever of the two reads better.
QColor TextColorOn(const QColor& ground, TextTheme chosen)
{
    const QColor wanted = ColorOf(chosen);
    const QColor other = ColorOf(chosen == TextTheme::Dark ? TextTheme::Light : TextTheme::Dark);
    const bool swap =
        ContrastRatio(wanted, ground) < kReadable && ContrastRatio(other, ground) > ContrastRatio(wanted, ground);
    return swap ? other : wanted;
}

/// Over a picture the titles keep the chosen colour and so does the ground, which the picture shows through as it
/// does in the theme's preview: the veil behind the titles lets them read. Without a picture the text gives way, and
/// only as far as it must.
void AddBackground(ThemePalette& p, const ThemeColors& choice, bool hasPicture)
{
    const QColor ground = WithAlpha(choice.BackgroundColor, 1);
    if (hasPicture) {
        p.Background = ground;
        p.HeaderText = WithAlpha(choice.HeaderTextColor, 1);
        p.HeaderTextSecondary = p.HeaderText;
    } else {
        p.Background = ground;
        p.HeaderText = WithContrast(choice.HeaderTextColor, p.Background);
        p.HeaderTextSecondary = Quieter(p.HeaderText, p.Background);
    }
    p.HeaderTextChosen = choice.Brush("BrushHeaderText");
}

void AddChrome(ThemePalette& p, const ThemeColors& choice)
{
    p.Chrome = choice.Brush("BrushChromeBackground");
    p.ChromeSeen = Mix(p.Background, p.Chrome, p.Chrome.alphaF());
    p.ChromeText = TextColorOn(p.ChromeSeen, choice.ChromeTextTheme);
    p.ChromeTextSecondary = Quieter(p.ChromeText, p.ChromeSeen);

    const QColor marks[] = {p.Accent, p.ChromeText, InkOn(p.ChromeText)};
    for (const QColor& mark : marks) {
        p.ChromeCurrent = Mix(p.ChromeSeen, mark, 0.18);
        if (ContrastRatio(p.ChromeCurrent, p.ChromeSeen) > 1.15 &&
            ContrastRatio(p.ChromeCurrent, p.ChromeText) >= kReadable)
            break;
    }

    const bool accentShows = ContrastRatio(p.Accent, p.ChromeSeen) >= 3;
    p.ChromeAccent = accentShows ? p.Accent : p.ChromeText;
    p.ChromeAccentText = accentShows ? p.AccentText : p.ChromeSeen;
}

/// The calendar's ground is the chosen colour, translucent over the background. Where text could not read well on
/// what that looks like, the ground moves just far enough from its text and is drawn opaque.
void AddCells(ThemePalette& p, const ThemeColors& choice, bool hasPicture)
{
    const QColor chosen = choice.Brush("BrushAppointmentBackground");
    // A picture differs from place to place, so there the text is measured against the chosen colour itself.
    const QColor seen = hasPicture ? WithAlpha(chosen, 1) : Mix(p.Background, chosen, chosen.alphaF());
    const QColor ground = WithContrast(seen, InkOn(seen), hasPicture ? 7 : 5.5);

    p.CellText = InkOn(ground);
    p.CellTextSecondary = WithContrast(Mix(p.CellText, ground, 0.36), ground, 5.5);
    p.Cell = ground == seen ? chosen : WithAlpha(ground, hasPicture ? 0.93 : 1);
    p.CellSeen = ground;
    p.CellMuted = WithAlpha(Qt::black, IsDark(ground) ? 0.18 : 0.035);
    p.CellHover = WithAlpha(p.CellText, 0.06);
    p.GridLine = WithAlpha(p.CellText, 0.1);
    p.Dark = IsDark(ground);
}

void AddSurface(ThemePalette& p, const ThemeColors& choice)
{
    p.Surface = p.Dark ? Mix("#2d2e33", p.CellSeen, 0.12) : QColor(Qt::white);
    p.Text = InkOn(p.Surface);
    p.TextSecondary = Quieter(p.Text, p.Surface);
    p.Border = WithAlpha(p.Text, 0.11);
    p.Hover = WithAlpha(p.Text, p.Dark ? 0.09 : 0.06);
    p.Pressed = WithAlpha(p.Text, p.Dark ? 0.15 : 0.1);
    p.Field = p.Dark ? Mix(p.Surface, Qt::black, 0.18) : p.Surface;
    p.FieldBorder = Mix(p.Surface, p.Text, 0.26);
    p.Scrim = WithAlpha("#0e0f12", p.Dark ? 0.6 : 0.42);

    // The colours on offer include a transparent one, which shows what lies beneath.
    p.Accent = choice.Brush("BrushTheme");
    const QColor accentSeen = Mix(p.Surface, p.Accent, p.Accent.alphaF());
    p.AccentText = ContrastRatio(accentSeen, Qt::white) >= kReadable ? QColor(Qt::white) : InkOn(accentSeen);
    p.AccentInk = WithContrast(accentSeen, p.Surface);
    const double ratio = p.Dark ? 5.5 : kReadable;
    p.Danger = WithContrast("#d93636", p.Surface, ratio);
    p.Warning = WithContrast("#d9820b", p.Surface, ratio);
    p.Success = WithContrast("#2b9a58", p.Surface, ratio);
    p.DangerText = p.Dark ? kInk : QColor(Qt::white);
}

void AddMarks(ThemePalette& p, const ThemeColors& choice)
{
    p.AppointmentText = choice.AppointmentTextTheme == TextTheme::Dark ? Qt::black : Qt::white;
    p.AppointmentTextSecondary = WithAlpha(p.AppointmentText, 0.8);
    p.AppointmentTextOnCell = ContrastRatio(p.AppointmentText, p.CellSeen) >= kReadable;

    // Today's mark is a short bold number, and white reads on the reds that people choose for it.
    p.Selection = choice.Brush("BrushSelection");
    const QColor selectionSeen = Mix(p.CellSeen, p.Selection, p.Selection.alphaF());
    p.SelectionText = ContrastRatio(selectionSeen, Qt::white) >= 3 ? QColor(Qt::white) : kInk;
    p.SelectionSoft = WithAlpha(selectionSeen, p.Dark ? 0.16 : 0.09);
    p.CellTextSelected = WithContrast(selectionSeen, p.CellSeen);
    p.HeaderTextSelected = WithContrast(Mix(p.Background, p.Selection, p.Selection.alphaF()), p.Background);

    const QColor selectionOnSurface = Mix(p.Surface, p.Selection, p.Selection.alphaF());
    p.SurfaceSelectionText = ContrastRatio(selectionOnSurface, Qt::white) >= 3 ? QColor(Qt::white) : kInk;
    p.SurfaceSelectionSoft = WithAlpha(selectionOnSurface, p.Dark ? 0.16 : 0.12);
    p.SurfaceTextSelected =
        WithContrast(selectionOnSurface, Mix(p.Surface, selectionOnSurface, p.SurfaceSelectionSoft.alphaF()));
}

/// Whatever part of the picture lies under a title, at any width of the window, the veil behind the titles is
/// measured against the picture's worst tone: its lightest under light titles, its darkest under dark ones. Only what
/// lies behind the titles changes.
void AddTitleGrounds(ThemePalette& p, const std::optional<PictureTones>& picture)
{
    // Drawn in 8 bits, the ground may come out a step away from the one computed.
    constexpr double kOverPicture = kReadable + 0.3;
    p.HeaderTag = WithAlpha(p.HeaderText, 0.07);
    const auto onTag = [&](const QColor& ground) { return Mix(ground, p.HeaderTag, p.HeaderTag.alphaF()); };
    if (!picture) {
        // On the plain background the tag is only as deep as lets its text read.
        while (p.HeaderTag.alpha() > 0 && ContrastRatio(p.HeaderText, onTag(p.Background)) < kReadable)
            p.HeaderTag.setAlpha(p.HeaderTag.alpha() - 1);
        p.PictureVeil = Qt::transparent;
        return;
    }
    const bool lightTitles = !IsDark(p.HeaderText);
    const QColor worst =
        Mix(p.Background, lightTitles ? picture->Lightest : picture->Darkest, ThemePalette::kPictureOpacity);
    const auto veiled = [&] { return Mix(worst, p.PictureVeil, p.PictureVeil.alphaF()); };
    const auto reads = [&](const QColor& seen, bool onTags) {
        return ContrastRatio(p.HeaderText, seen) >= kOverPicture &&
               ContrastRatio(p.HeaderTextSecondary, seen) >= kOverPicture &&
               (!onTags || ContrastRatio(p.HeaderText, onTag(seen)) >= kOverPicture);
    };
    const auto deepen = [&](bool onTags) {
        p.PictureVeil = WithAlpha(lightTitles ? Qt::black : Qt::white, 0);
        while (p.PictureVeil.alpha() < 255 && !reads(veiled(), onTags))
            p.PictureVeil.setAlpha(p.PictureVeil.alpha() + 1);
    };
    deepen(true);
    if (!reads(veiled(), true)) {
        // Where even a full veil would not let a title read on its tag, the veil is only as deep as the titles need
        // and the tag fades instead.
        deepen(false);
        const double least = std::min(kOverPicture, ContrastRatio(p.HeaderText, veiled()));
        while (p.HeaderTag.alpha() > 0 && ContrastRatio(p.HeaderText, onTag(veiled())) < least)
            p.HeaderTag.setAlpha(p.HeaderTag.alpha() - 1);
    }
    // Today's title is the selection colour written as text: that moves, as on the plain background, rather than the
    // veil deepening for it.
    p.HeaderTextSelected = WithContrast(p.HeaderTextSelected, veiled(), kOverPicture);
}

} // namespace

ThemePalette ThemePalette::From(const ThemeColors& choice, bool hasPicture)
{
    return From(choice, hasPicture ? std::optional(PictureTones()) : std::nullopt);
}

ThemePalette ThemePalette::From(const ThemeColors& choice, std::optional<PictureTones> picture)
{
    const bool hasPicture = picture.has_value();
    ThemePalette palette;
    AddBackground(palette, choice, hasPicture);
    AddCells(palette, choice, hasPicture);
    AddSurface(palette, choice);
    AddChrome(palette, choice);
    AddMarks(palette, choice);
    AddTitleGrounds(palette, picture);
    return palette;
}

} // namespace Fennick
