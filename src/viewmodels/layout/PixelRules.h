#pragma once

#include "viewmodels/layout/ViewCalendarItem.h"

#include <QPointF>
#include <QRect>

/// How placed items become whole pixels, on screen and on paper.
namespace Brevant::PixelRules {

constexpr int kHoursPerDay = 24;
constexpr double kMinRowHeight = 24;

/// Fractions of a panel as a box with a gap of one pixel to its right and below it. Both edges are rounded (halves to
/// even) before their distance is taken, so neighbours never touch; a box is at least one pixel each way.
QRect AbsolutePosition(const QRectF& relative, QSizeF panel);
QRect AbsolutePosition(const DayCalendarItemBase& item, QSizeF panel);

/// The half hour that ends at the current minute; before 00:30 it starts above the panel.
QRect TimeLinePosition(DateTime now, QSizeF panel);
/// The top of the label of that height on the current-time line at `line`: centred on the line, but moved as far as
/// it takes to show whole while the line is in the view, and leaving the view with the line, always touching it.
double TimeBadgeTop(double line, double height, double viewTop, double viewBottom);
/// Where a square marker of items out of sight, at `home` in a day column whose left is 0, stands so as not to
/// cover the current time's label `time` where that is drawn in the view: at home where it does not meet it, else just
/// left of the label where that is still in the column, else past the label on the side away from the view's edge
/// that the marker is nearer.
QPointF MoreMarkerPlace(QPointF home, double size, const QRectF& time, double viewTop, double viewBottom);

/// A bar in a row of `columns` days, cut at the last day, with the same gaps as `AbsolutePosition`.
QRect BarRectangle(const IWeekCalendarItemLocation& bar, int columns, double width, double rowHeight);

/// The height of 24 hours when those from the start hour on fill the view: at least 42 pixels an hour, and a whole
/// number of pixels a quarter.
int HoursHeight(double visibleHeight, int dayStartHour);
/// The scroll position that puts the start hour at the top.
int StartHourOffset(int hoursHeight, int dayStartHour);

/// Whether an item is as good as out of sight: less than four pixels of it reach into the view.
bool IsAboveView(const QRect& item, double viewTop);
bool IsBelowView(const QRect& item, double viewBottom);

/// The rows of bars that a week of the month view shows: two to six.
int ItemRowCount(double height, double minRowHeight = kMinRowHeight);
/// "+2" for two rows more than are shown; empty when all fit.
QString GetTotalString(int total, int shown);

/// Two days stand side by side on a wide area.
int DaysSideBySide(double areaWidth);
double DayWidth(double areaWidth);

} // namespace Brevant::PixelRules
