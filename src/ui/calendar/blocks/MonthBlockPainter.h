#pragma once

#include "ui/kit/theme/ThemePalette.h"
#include "viewmodels/layout/MonthGrid.h"
#include "viewmodels/layout/ViewCalendarItem.h"

#include <QRectF>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QPainter)

namespace Brevant {

class MonthViewMonth;
class YearViewYear;

/// All that a small month shows, copied from its page.
struct MonthBlockContent
{
    struct Bar : IWeekCalendarItemLocation
    {
        int Week = 0;
        QColor Color;
    };

    MonthGrid Grid;
    QString Title;
    QStringList Weekdays;
    bool ShowWeekNumbers = false;
    /// The months of a year all have six rows, and leave the days of their neighbours blank.
    bool IsPartOfYear = false;
    int BarRows = 1;
    std::vector<Bar> Bars;
    /// Counted from the first day shown; -1 for none.
    int Today = -1;
    int Selected = -1;

    static MonthBlockContent Of(YearViewYear& year, int month);
    /// With `leaveLastRowEmpty` the lowest of the four rows of bars stays free.
    static MonthBlockContent Of(MonthViewMonth& month, bool leaveLastRowEmpty);

    int WeekRows() const { return IsPartOfYear ? 6 : Grid.WeekCount; }
};

/// Draws a small month at any size: title, weekdays, week numbers, day numbers and thin bars for the items.
class MonthBlockPainter
{
public:
    MonthBlockPainter(const MonthBlockContent& content, QSizeF size);

    /// Where the seven columns of days lie.
    const QRectF& DaysArea() const { return days_; }

    void Paint(QPainter& painter, const Fennick::ThemePalette& palette) const;

private:
    QRectF Cell(int week, int column) const;
    QRectF NumberArea(int week, int column) const;
    QFont Font(double scale, int weight) const;

    void PaintHeadings(QPainter& painter, const Fennick::ThemePalette& palette) const;
    void PaintDays(QPainter& painter, const Fennick::ThemePalette& palette) const;
    void PaintBars(QPainter& painter) const;

    const MonthBlockContent& content_;
    double fontSize_;
    QRectF title_;
    QRectF weekdays_;
    QRectF days_;
    double barPitch_;
    double numberHeight_;
};

} // namespace Brevant
