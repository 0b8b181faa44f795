#pragma once

#include "ui/kit/theme/ThemePalette.h"
#include "viewmodels/layout/ViewCalendarItem.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>

QT_FORWARD_DECLARE_CLASS(QGlyphRun)
QT_FORWARD_DECLARE_CLASS(QPainter)

namespace Brevant {

struct TextStyle
{
    int PixelSize;
    QFont::Weight Weight = QFont::Normal;
    bool IsSecondary = false;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

/// What every kind of page draws with. Lengths are in 1/96 inch; colours are those for white paper, whatever the theme.
class Paper
{
public:
    static constexpr double kTitleHeight = 48;

    explicit Paper(QPainter& painter);

    QPainter& Painter() { return painter_; }
    const Fennick::ThemePalette& Palette() const { return palette_; }

    /// Vector text in as many lines as the box has room for, the last of them elided. Gives the height it took.
    double DrawText(const QRectF& box, const QString& text, const TextStyle& style);
    /// The heading of a page, with a remark at its right.
    void DrawTitle(double width, const QString& title, const QString& remark = {});
    void DrawRule(QPointF from, QPointF to);
    void DrawItem(const QRectF& box, const ViewCalendarItem& item);
    /// A tinted box with a stripe in the colour at its left; an invitation that is not accepted is only outlined.
    void DrawItemGround(const QRectF& box, const QColor& color);

private:
    void DrawGlyphs(QPointF origin, const QGlyphRun& run);

    QPainter& painter_;
    Fennick::ThemePalette palette_;
    int cornerRadius_;
    /// By glyph, so that a document holds each picture once.
    QHash<quint32, QImage> emoji_;
};

} // namespace Brevant
