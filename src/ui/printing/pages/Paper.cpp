/*
 * Draws text, rules and calendar items for the printed pages on a QPainter. DrawText lays the text
 * out in lines, elides the last if need be and sends the glyph runs to DrawGlyphs, which paints
 * letters as glyphs and colour emoji as pictures kept in emoji_. DrawItem paints the ground first
 * and the text over it, and uses the height that DrawText returns to place the time below the
 * subject. The painter is borrowed and must outlive the Paper.
 */
#include "ui/printing/pages/Paper.h"

#include "ui/kit/theme/Theme.h"
#include "viewmodels/layout/AppointmentBorderConfiguration.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace Brevant {
namespace {

constexpr int kItemFontSize = 10;
constexpr double kLineSpacing = 1.22;
constexpr double kStripeWidth = 2.5;
constexpr double kItemInset = 5;
constexpr double kNarrowestItemWithText = 22;
constexpr double kRuleWidth = 0.6;
constexpr QColor kRuleColor(0xC4, 0xC7, 0xCC);

// An emoji's picture, in units of its font size: a square with room to spare around the glyph.
constexpr int kEmojiFontSize = 72;
constexpr QRectF kEmojiArea(0, -1.1, 1.5, 1.5);

// Blends the colour with white into an opaque one: at a strength of 0.16 a channel of 0 becomes
// 0.84 and one of 1 stays 1.
QColor OnWhite(const QColor& color, double strength)
{
    const auto mix = [&](float channel) { return float(1 - (1 - channel) * strength); };
    return QColor::fromRgbF(mix(color.redF()), mix(color.greenF()), mix(color.blueF()));
}

QFont FontOf(const TextStyle& style, const QString& text)
{
    QFont font(Fennick::Theme::FontFamily(), -1, style.Weight);
    font.setPixelSize(style.PixelSize);
    // Hinting would fit the letters to a screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping swaps the colon of "9:30" for a raised one, which a PDF reader can neither find nor copy.
    if (std::ranges::all_of(text, [](QChar c) { return c.row() == 0; }))
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Stops after maxLines and leaves the remaining text without a line, which is how LayOutElided
// sees that it does not fit. At size 10 and line height 12.2 the first baselines lie at 9.7 and
// 21.9.
void LayOut(QTextLayout& layout, double width, int maxLines, double lineHeight)
{
    layout.beginLayout();
    for (int number = 0; number < maxLines; ++number) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // By the baseline, as an emoji makes its line taller.
        line.setPosition({0, number * lineHeight + layout.font().pixelSize() * 0.97 - line.ascent()});
    }
    layout.endLayout();
}

/// Lays the text out, cutting it short with an ellipsis when the lines do not hold it.
void LayOutElided(QTextLayout& layout, double width, int maxLines, double lineHeight)
{
    LayOut(layout, width, maxLines, lineHeight);
    const QString text = layout.text();
    // There is at least one line here, as DrawText turns blank text away and asks for one line or
    // more.
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    if (last.textStart() + last.textLength() == text.size())
        return;
    const QString rest = QFontMetricsF(layout.font()).elidedText(text.mid(last.textStart()), Qt::ElideRight, width - 1);
    // The separator holds the break before the last line, which could otherwise move once the text
    // after it is shortened.
    const QString separator = last.textStart() > 0 ? QString(QChar::LineSeparator) : QString();
    layout.setText(text.left(last.textStart()).trimmed() + separator + rest);
    LayOut(layout, width, maxLines, lineHeight);
}

QImage RenderEmoji(QRawFont font, quint32 glyph)
{
    font.setPixelSize(kEmojiFontSize);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    // Puts the baseline 79.2 below the top of a picture of 108 by 108, which leaves room for the
    // glyph above and below it.
    run.setPositions({-kEmojiArea.topLeft() * kEmojiFontSize});

    QImage image((kEmojiArea.size() * kEmojiFontSize).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).drawGlyphRun({}, run);
    return image;
}

} // namespace

Paper::Paper(QPainter& painter)
    : painter_(painter),
      palette_(Fennick::ThemePalette::From({}, false)),
      cornerRadius_(AppointmentBorderConfiguration::DefaultCornerRadius() / 2)
{
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

double Paper::DrawText(const QRectF& box, const QString& text, const TextStyle& style)
{
    if (text.trimmed().isEmpty() || box.width() <= 0)
        return 0;
    QTextOption option(style.Alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text.simplified(), FontOf(style, text));
    layout.setTextOption(option);

    const double lineHeight = style.PixelSize * kLineSpacing;
    // A box lower than a line still gets one. At size 10 a height of 30 allows two lines of 12.2,
    // and the result is 24.4 if both are used.
    LayOutElided(layout, box.width(), std::max(1, int(box.height() / lineHeight)), lineHeight);
    const double height = layout.lineCount() * lineHeight;
    const double top = style.Alignment & Qt::AlignVCenter ? box.center().y() - height / 2 : box.top();

    painter_.setPen(style.IsSecondary ? palette_.CellTextSecondary : palette_.CellText);
    for (const QGlyphRun& run : layout.glyphRuns())
        DrawGlyphs({box.left(), top}, run);
    return height;
}

void Paper::DrawGlyphs(QPointF origin, const QGlyphRun& run)
{
    const QRawFont font = run.rawFont();
    if (!font.familyName().contains("Color Emoji")) {
        painter_.drawGlyphRun(origin, run);
        return;
    }
    // Qt leaves glyphs that are colour bitmaps out of a PDF.
    const QRectF area(kEmojiArea.topLeft() * font.pixelSize(), kEmojiArea.size() * font.pixelSize());
    const QList<quint32> glyphs = run.glyphIndexes();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // A glyph that is new to the hash gets a null image, which marks it as still to be
        // rendered. The picture is scaled when drawn: at size 10 it fills 15 by 15, from 11 above
        // the baseline.
        QImage& picture = emoji_[glyphs[i]];
        if (picture.isNull())
            picture = RenderEmoji(font, glyphs[i]);
        painter_.drawImage(area.translated(origin + run.positions()[i]), picture);
    }
}

void Paper::DrawTitle(double width, const QString& title, const QString& remark)
{
    const QRectF line(0, 0, width, kTitleHeight - 12);
    DrawText(line, title, {22, QFont::DemiBold});
    // Lowering the top by 6 moves the centre down by 3, which brings the baseline of the smaller
    // remark level with the title's, both near 26.
    DrawText(line.adjusted(0, 6, 0, 0), remark, {13, QFont::Medium, true, Qt::AlignRight | Qt::AlignVCenter});
}

void Paper::DrawRule(QPointF from, QPointF to)
{
    painter_.setPen(QPen(kRuleColor, kRuleWidth));
    painter_.drawLine(from, to);
}

void Paper::DrawItemGround(const QRectF& box, const QColor& color)
{
    const QColor solid(color.rgb());
    const bool isOutlined = color.alpha() < 255;
    painter_.setPen(isOutlined ? QPen(solid, 1) : QPen(Qt::NoPen));
    painter_.setBrush(isOutlined ? QColor(Qt::white) : OnWhite(solid, 0.16));
    // A pen of width 1 straddles its path, so going half a unit inwards keeps the outline within
    // the box.
    painter_.drawRoundedRect(isOutlined ? box.adjusted(0.5, 0.5, -0.5, -0.5) : box, cornerRadius_, cornerRadius_);
    if (!isOutlined)
        painter_.fillRect(QRectF(box.topLeft(), QSizeF(std::min(kStripeWidth, box.width()), box.height())), solid);
}

void Paper::DrawItem(const QRectF& box, const ViewCalendarItem& item)
{
    DrawItemGround(box, item.Color);
    if (box.width() < kNarrowestItemWithText || box.height() < kItemFontSize)
        return;

    const QString subject = (item.CalendarItemType == CalendarItemType::Task ? "○ " : "") + item.Subject;
    const double lineHeight = kItemFontSize * kLineSpacing;
    QRectF text = box.adjusted(kItemInset, 0, -1, 0);
    // Two lines of 12.2 and the margin of 1 need 25.4. A lower item gets subject and location in
    // one line, with the time in front if it is wider than 80.
    if (box.height() < 2 * lineHeight + 1) {
        const bool hasRoomForTime = box.width() > 8 * kItemFontSize;
        const QString location = item.Location.isEmpty() ? QString() : " · " + item.Location;
        DrawText(text, (hasRoomForTime ? item.Time + ' ' : QString()) + subject + location, {kItemFontSize});
        return;
    }
    text.setTop(text.top() + 1);
    // The subject's box leaves out one line for the time. In an item 40 high it has 26.8, so the
    // subject may take two lines, and the time then starts at 25.4.
    const double used =
        DrawText(text.adjusted(0, 0, 0, -lineHeight), subject, {kItemFontSize, QFont::Medium, false, Qt::AlignLeft});
    DrawText(QRectF(text.left(), text.top() + used, text.width(), lineHeight), item.Time + ' ' + item.Location,
             {kItemFontSize - 1, QFont::Normal, true, Qt::AlignLeft});
}

} // namespace Brevant
