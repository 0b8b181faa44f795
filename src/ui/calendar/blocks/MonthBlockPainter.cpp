#include "ui/calendar/blocks/MonthBlockPainter.h"

#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "ui/kit/theme/Theme.h"
#include "viewmodels/calendar/MonthViewMonth.h"
#include "viewmodels/calendar/YearViewYear.h"

#include <QPainter>

namespace Brevant {
namespace {

using Fennick::Theme;
using Fennick::ThemePalette;

constexpr int kBarRows = 4;
constexpr double kBarOpacity = 0.8;
constexpr double kBarRadius = 2;
constexpr double kSmallestFont = 8;

QColor Faded(QColor color)
{
    color.setAlphaF(color.alphaF() * 0.6f);
    return color;
}

} // namespace

MonthBlockContent MonthBlockContent::Of(YearViewYear& year, int month)
{
    MonthBlockContent content{.Grid = year.Grid(month),
                              .Weekdays = WeekHeaderDescription(WeekdayPattern::OneLetter),
                              .ShowWeekNumbers = year.ShowWeekNumbers(),
                              .IsPartOfYear = true};
    content.Title = MonthName(content.Grid.FirstDayOfMonth);
    if (content.Grid.IsInMonth(Clock::Today()))
        content.Today = content.Grid.CellOf(Clock::Today());
    for (const YearViewCalendarItem& bar : year.CalendarItems(month))
        content.Bars.push_back({{bar.StartDay, bar.NumberOfDays, 0}, bar.Row, bar.Color});
    return content;
}

MonthBlockContent MonthBlockContent::Of(MonthViewMonth& month, bool leaveLastRowEmpty)
{
    MonthBlockContent content{.Grid = month.Grid(),
                              .Title = month.Title(),
                              .Weekdays = WeekHeaderDescription(WeekdayPattern::Short),
                              .ShowWeekNumbers = month.ShowWeekNumbers(),
                              .BarRows = leaveLastRowEmpty ? kBarRows - 1 : kBarRows,
                              .Today = month.Grid().CellOf(Clock::Today())};
    for (int week = 0; week < content.Grid.WeekCount; ++week) {
        for (const WeekCalendarItem& item : month.Week(week).CalendarItems) {
            if (item.Row < content.BarRows && item.NumberOfDays > 0)
                content.Bars.push_back({item, week, item.Color});
        }
    }
    return content;
}

MonthBlockPainter::MonthBlockPainter(const MonthBlockContent& content, QSizeF size) : content_(content)
{
    const double largestFont = content.IsPartOfYear ? Theme::kFontTitle : Theme::kFontBody;
    fontSize_ = std::clamp(std::min(size.width() / 17, size.height() / 16), kSmallestFont, largestFont);
    const double padding = std::round(fontSize_ * fontSize_ / 18);
    const QRectF inner = QRectF({}, size).adjusted(padding, padding, -padding, -padding);
    const double weekNumberWidth = content.ShowWeekNumbers ? std::round(inner.width() / 10) : 0;

    title_ = {inner.left(), inner.top(), inner.width(), std::round(fontSize_ * 2)};
    weekdays_ = {inner.left() + weekNumberWidth, title_.bottom(), inner.width() - weekNumberWidth,
                 std::round(fontSize_ * 1.6)};
    days_ = QRectF(weekdays_.bottomLeft(), inner.bottomRight());

    const double cellHeight = days_.height() / content.WeekRows();
    barPitch_ = std::clamp(std::floor((cellHeight - fontSize_ * 1.45) / content.BarRows), 2.0,
                           content.IsPartOfYear ? 4.0 : 6.0);
    numberHeight_ = std::min(cellHeight - barPitch_ * content.BarRows, fontSize_ * 2);
}

QRectF MonthBlockPainter::Cell(int week, int column) const
{
    const QSizeF size(days_.width() / kDaysPerWeek, days_.height() / content_.WeekRows());
    return {days_.topLeft() + QPointF(column * size.width(), week * size.height()), size};
}

QRectF MonthBlockPainter::NumberArea(int week, int column) const
{
    QRectF area = Cell(week, column);
    area.setHeight(numberHeight_);
    return area;
}

QFont MonthBlockPainter::Font(double scale, int weight) const
{
    QFont font(Theme::FontFamily(), -1, weight);
    font.setPixelSize(int(std::round(std::max(fontSize_ * scale, kSmallestFont - 1))));
    return font;
}

void MonthBlockPainter::Paint(QPainter& painter, const ThemePalette& palette) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    PaintHeadings(painter, palette);
    PaintBars(painter);
    PaintDays(painter, palette);
}

void MonthBlockPainter::PaintHeadings(QPainter& painter, const ThemePalette& palette) const
{
    const bool hasToday = content_.Today >= 0 && content_.Grid.IsInMonth(content_.Grid.Day(0, content_.Today));
    painter.setFont(Font(1.15, QFont::DemiBold));
    painter.setPen(palette.CellText);
    painter.drawText(title_.adjusted(fontSize_ / 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, content_.Title);

    painter.setFont(Font(0.8, QFont::Medium));
    for (int column = 0; column < kDaysPerWeek; ++column) {
        const QRectF cell = Cell(0, column);
        painter.setPen(hasToday && column == content_.Today % kDaysPerWeek ? palette.CellTextSelected
                                                                           : palette.CellTextSecondary);
        painter.drawText(QRectF(cell.left(), weekdays_.top(), cell.width(), weekdays_.height()), Qt::AlignCenter,
                         content_.Weekdays[column]);
    }

    painter.setFont(Font(0.72, QFont::Normal));
    for (int week = 0; content_.ShowWeekNumbers && week < content_.Grid.WeekCount; ++week) {
        const QRectF area(title_.left(), Cell(week, 0).top(), days_.left() - title_.left(), numberHeight_);
        painter.setPen(hasToday && week == content_.Today / kDaysPerWeek ? palette.CellTextSelected
                                                                         : Faded(palette.CellTextSecondary));
        painter.drawText(area, Qt::AlignCenter, QString::number(GetWeekNumber(content_.Grid.Day(week))));
    }
}

void MonthBlockPainter::PaintDays(QPainter& painter, const ThemePalette& palette) const
{
    const QFont plain = Font(0.92, QFont::Normal);
    const QFont marked = Font(0.92, QFont::DemiBold);
    for (int cell = 0; cell < content_.Grid.WeekCount * kDaysPerWeek; ++cell) {
        const DateTime day = content_.Grid.Day(0, cell);
        const bool isInMonth = content_.Grid.IsInMonth(day);
        if (content_.IsPartOfYear && !isInMonth)
            continue;

        const QRectF area = NumberArea(cell / kDaysPerWeek, cell % kDaysPerWeek);
        QColor ink = isInMonth ? palette.CellText : Faded(palette.CellTextSecondary);
        const bool isMarked = cell == content_.Today || cell == content_.Selected;
        if (isMarked) {
            const double radius = std::max(std::min(area.width(), area.height()) / 2 - 1, fontSize_ * 0.72);
            painter.setPen(Qt::NoPen);
            painter.setBrush(cell == content_.Today ? palette.Selection : palette.Accent);
            painter.drawEllipse(area.center(), radius, radius);
            ink = cell == content_.Today ? palette.SelectionText : palette.AccentText;
        }
        painter.setFont(isMarked ? marked : plain);
        painter.setPen(ink);
        painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, QString::number(day.Day()));
    }
}

void MonthBlockPainter::PaintBars(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setOpacity(kBarOpacity);
    const double inset = std::round(Cell(0, 0).width() / 8);
    for (const MonthBlockContent::Bar& bar : content_.Bars) {
        const QRectF first = NumberArea(bar.Week, bar.StartDay);
        const double width = std::min(bar.NumberOfDays, kDaysPerWeek - bar.StartDay) * first.width();
        painter.setBrush(bar.Color);
        painter.drawRoundedRect(QRectF(std::round(first.left()) + inset,
                                       std::round(first.bottom()) + bar.Row * barPitch_, std::round(width) - 2 * inset,
                                       barPitch_ > 4 ? barPitch_ - 2 : barPitch_ - 1),
                                kBarRadius, kBarRadius);
    }
    painter.setOpacity(1);
}

} // namespace Brevant
