#pragma once

#include "common/colors/QuillonColors.h"

#include <QColor>

namespace Fennick {

/// The colours that screens paint with. The top bar, the theme colour and the selection are painted as chosen; the
/// text on them is the chosen text colour, or the other one where that would not be readable, and text written in one
/// of them is moved just far enough to read. `Departures` says where that happened, for the theming dialog to say so.
struct ThemePalette
{
    /// Where the palette departs from the choice so that text stays readable: -1 darker, 1 lighter, 0 as chosen.
    struct Departures
    {
        /// The top bar's text is the other text colour than the chosen one.
        bool ChromeTextSwapped = false;
        int AccentInk = 0;
        int SelectionInk = 0;

        bool operator==(const Departures&) const = default;
    };

    static ThemePalette From(const Brevant::QuillonColors::ThemeColors& choice, bool hasPicture);

    /// Behind the calendar views, and the titles written straight on it. `HeaderTextChosen` is the title colour as
    /// chosen, for marks that do not lie on the background.
    QColor Background, HeaderText, HeaderTextSecondary, HeaderTextChosen;
    /// The top bar and the menu, translucent over `Background`; `ChromeSeen` is what that looks like, and
    /// `ChromeCurrent` lies behind the current menu entry.
    QColor Chrome, ChromeSeen, ChromeText, ChromeTextSecondary, ChromeCurrent;
    /// The one prominent button of the top bar.
    QColor ChromeAccent, ChromeAccentText;
    /// The calendar's grid. `Cell` lets a picture shine through; `CellMuted` is laid over days outside the period.
    QColor Cell, CellMuted, CellText, CellTextSecondary, CellHover, GridLine;
    /// On a bar in a calendar's colour.
    QColor AppointmentText, AppointmentTextSecondary;
    /// Today, now, badges and drop targets.
    QColor Selection, SelectionText, SelectionSoft;
    /// `Selection` as the colour of text on a cell, and on the background.
    QColor CellTextSelected, HeaderTextSelected;
    /// Dialogs, side bars, menus and the editor.
    QColor Surface, Text, TextSecondary, Border, Hover, Pressed, Field, FieldBorder, Scrim;
    /// Primary buttons and focus are the theme colour; `AccentInk` is that colour as text on `Surface`, for links.
    /// `AccentText` is readable on `Accent`, `DangerText` on the three below it.
    QColor Accent, AccentText, AccentInk, Danger, Warning, Success, DangerText;
    /// Whether `Surface` is dark.
    bool Dark = false;
    Departures Departed;
};

} // namespace Fennick
