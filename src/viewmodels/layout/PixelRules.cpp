#include "viewmodels/layout/PixelRules.h"

#include <algorithm>
#include <cmath>

namespace Brevant::PixelRules {
namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kTimeLineMinutes = 30;
constexpr double kMinHourHeight = 42;
constexpr int kVisibleSliver = 4;
constexpr double kTwoDaysWidth = 1210;
constexpr double kMarkerGap = 2;

int RoundHalfToEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

QRect AbsolutePosition(const QRectF& relative, QSizeF panel)
{
    const int left = RoundHalfToEven(relative.left() * panel.width());
    const int top = RoundHalfToEven(relative.top() * panel.height());
    const int right = RoundHalfToEven(relative.right() * panel.width()) - 1;
    const int bottom = RoundHalfToEven(relative.bottom() * panel.height()) - 1;
    return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

QRect AbsolutePosition(const DayCalendarItemBase& item, QSizeF panel)
{
    return AbsolutePosition(
        {item.RelativeLocationX, item.RelativeLocationY(), item.RelativeWidth, item.RelativeHeight()}, panel);
}

QRect TimeLinePosition(DateTime now, QSizeF panel)
{
    const double top = now.Hour() * 60 + now.Minute() - kTimeLineMinutes;
    return AbsolutePosition({0, top / kMinutesPerDay, 1, kTimeLineMinutes / kMinutesPerDay}, panel);
}

double TimeBadgeTop(double line, double height, double viewTop, double viewBottom)
{
    const double centred = line - height / 2;
    return std::min(std::max(centred, std::min(viewTop, line)), std::max(viewBottom - height, line - height));
}

QPointF MoreMarkerPlace(QPointF home, double size, const QRectF& time, double viewTop, double viewBottom)
{
    const QRectF drawn = time.intersected(QRectF(time.left(), viewTop, time.width(), viewBottom - viewTop));
    if (drawn.isEmpty() || !drawn.intersects(QRectF(home, QSizeF(size, size))))
        return home;
    const double beside = time.left() - size - kMarkerGap;
    if (beside >= 0)
        return {beside, home.y()};
    const bool nearTop = home.y() + size / 2 < (viewTop + viewBottom) / 2;
    return {home.x(), nearTop ? time.bottom() + kMarkerGap : time.top() - size - kMarkerGap};
}

QRect BarRectangle(const IWeekCalendarItemLocation& bar, int columns, double width, double rowHeight)
{
    const int days = std::min(bar.NumberOfDays, columns - bar.StartDay);
    return AbsolutePosition(QRectF(bar.StartDay, bar.Row, days, 1), {width / columns, rowHeight});
}

int HoursHeight(double visibleHeight, int dayStartHour)
{
    const int visibleHours = std::clamp(kHoursPerDay - dayStartHour, 1, kHoursPerDay);
    const double hourHeight = std::max(std::ceil(visibleHeight / visibleHours), kMinHourHeight);
    return int(std::ceil(hourHeight / 4)) * 4 * kHoursPerDay;
}

int StartHourOffset(int hoursHeight, int dayStartHour)
{
    return hoursHeight * dayStartHour / kHoursPerDay;
}

bool IsAboveView(const QRect& item, double viewTop)
{
    return viewTop + kVisibleSliver > item.y() + item.height();
}

bool IsBelowView(const QRect& item, double viewBottom)
{
    return item.y() + kVisibleSliver > viewBottom;
}

int ItemRowCount(double height, double minRowHeight)
{
    return std::clamp(int(height / minRowHeight), 2, 6);
}

QString GetTotalString(int total, int shown)
{
    return total > shown ? QString("+%1").arg(total - shown) : QString();
}

int DaysSideBySide(double areaWidth)
{
    return areaWidth >= kTwoDaysWidth ? 2 : 1;
}

double DayWidth(double areaWidth)
{
    return (areaWidth - 2) / DaysSideBySide(areaWidth);
}

} // namespace Brevant::PixelRules
