#pragma once

#include "common/colors/QuillonColors.h"
#include "ui/kit/theme/PictureTones.h"

#include <QColor>
#include <optional>

namespace Fennick {

/// The colours that screens paint with. The background, the top bar, the calendar's ground, the theme colour and the
/// selection are painted as chosen. Text is the chosen colour wherever that reads on what it is drawn on; otherwise a
/// chosen text colour gives way to the other one, and a chosen colour written as text moves just far enough to read.
struct ThemePalette
{
    /// How strongly a background picture shows over `Background`.
    static constexpr double kPictureOpacity = 0.6;

    /// With a picture of those tones behind the views, or without one.
    static ThemePalette From(const Brevant::QuillonColors::ThemeColors& choice, std::optional<PictureTones> picture);
    /// With a picture that may hold any colour.
    static ThemePalette From(const Brevant::QuillonColors::ThemeColors& choice, bool hasPicture);

    /// Behind the calendar views, and the titles written straight on it. `HeaderTextChosen` is the title colour as
    /// chosen, for marks that do not lie on the background.
    QColor Background, HeaderText, HeaderTextSecondary, HeaderTextChosen;
    /// Laid over a background picture behind the titles and icons written on it, and only there, so that they read
    /// over its lightest or darkest tones; transparent without a picture. `HeaderTag` is the ground of a tag in a
    /// title, whose text is `HeaderText`.
    QColor PictureVeil, HeaderTag;
    /// The top bar and the menu, translucent over `Background`; `ChromeSeen` is what that looks like, and
    /// `ChromeCurrent` lies behind the current menu entry.
    QColor Chrome, ChromeSeen, ChromeText, ChromeTextSecondary, ChromeCurrent;
    /// The one prominent button of the top bar.
    QColor ChromeAccent, ChromeAccentText;
    /// The calendar's grid. `Cell` is translucent; `CellSeen` is what it looks like over the background, or, over a
    /// picture, the colour itself. `CellMuted` is laid over days outside the period.
    QColor Cell, CellSeen, CellMuted, CellText, CellTextSecondary, CellHover, GridLine;
    /// On a bar in a calendar's colour.
    QColor AppointmentText, AppointmentTextSecondary;
    /// Whether `AppointmentText` reads on `CellSeen` too.
    bool AppointmentTextOnCell = false;
    /// Today, now, badges and drop targets.
    QColor Selection, SelectionText, SelectionSoft;
    /// `Selection` as the colour of text on a cell, and on the background.
    QColor CellTextSelected, HeaderTextSelected;
    /// The same on `Surface`, for the date pickers: the text on a day marked in `Selection`, the tint of today, and
    /// `Selection` as the colour of text on that tint.
    QColor SurfaceSelectionText, SurfaceSelectionSoft, SurfaceTextSelected;
    /// Dialogs, side bars, menus and the editor.
    QColor Surface, Text, TextSecondary, Border, Hover, Pressed, Field, FieldBorder, Scrim;
    /// Primary buttons and focus are the theme colour; `AccentInk` is that colour as text on `Surface`, for links.
    /// `AccentText` is readable on `Accent`, `DangerText` on the three below it.
    QColor Accent, AccentText, AccentInk, Danger, Warning, Success, DangerText;
    /// Whether `Surface` is dark.
    bool Dark = false;
};

} // namespace Fennick
