#pragma once

#include "common/colors/QuillonColors.h"

#include <QColor>

namespace Fennick {

/// The colours that screens paint with. The user may combine any colours, so each is derived from the choice and
/// then moved just far enough for the text that goes with it to be readable.
struct ThemePalette
{
    static ThemePalette From(const Brevant::QuillonColors::ThemeColors& choice, bool hasPicture);

    /// Behind the calendar views, and the titles written straight on it.
    QColor Background, HeaderText, HeaderTextSecondary;
    /// The top bar and the menu; `ChromeCurrent` lies behind the current menu entry.
    QColor Chrome, ChromeText, ChromeTextSecondary, ChromeCurrent;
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
    /// Primary buttons, links and focus; `AccentText` is readable on the three below it too.
    QColor Accent, AccentText, Danger, Warning, Success;
    /// Whether `Surface` is dark.
    bool Dark = false;
};

} // namespace Fennick
