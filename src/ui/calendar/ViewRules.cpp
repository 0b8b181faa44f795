#include "ui/calendar/ViewRules.h"

#include "common/settings/ApplicationSettings.h"
#include "common/time/Culture.h"
#include "common/time/TimeConfiguration.h"
#include "viewmodels/layout/AppointmentBorderConfiguration.h"
#include "viewmodels/layout/PixelRules.h"

#include <QFontMetricsF>

namespace Brevant {
namespace {

bool Uses24Hours()
{
    return TimeConfiguration::TimeDisplayFormat() == TimeDisplayFormat::Hours24;
}

} // namespace

int ViewRules::cornerRadius() const
{
    return AppointmentBorderConfiguration::DefaultCornerRadius();
}

bool ViewRules::highlightWholeCurrentDay() const
{
    return ApplicationSettings::Instance().HighlightWholeCurrentDay();
}

int ViewRules::timeColumnWidth() const
{
    return Uses24Hours() ? 42 : 52;
}

QString ViewRules::elidedLine(const QFont& font, const QString& mark, const QString& text, double width) const
{
    const QString whole = mark + text;
    const QString line = QFontMetricsF(font).elidedText(whole, Qt::ElideRight, width);
    if (line == whole)
        return line;
    // A mark and an ellipsis without a letter of the text say no more than an empty box, whose tool tip gives it.
    const QString kept = line.endsWith(u'…') ? line.chopped(1) : line.endsWith(u"...") ? line.chopped(3) : line;
    return kept.size() > mark.size() && !kept.sliced(mark.size()).trimmed().isEmpty() ? line : QString();
}

QStringList ViewRules::hourLabels() const
{
    QStringList labels = TimeConfiguration::Hours();
    const QStringList minutes = TimeConfiguration::Minutes();
    for (int hour = 0; hour < labels.size(); ++hour)
        labels[hour] += (Uses24Hours() ? Culture::TimeSeparator() : " ") + minutes[hour];
    return labels;
}

int ViewRules::hoursHeight(double visibleHeight) const
{
    return PixelRules::HoursHeight(visibleHeight, ApplicationSettings::Instance().DayStartHour());
}

int ViewRules::startHourOffset(int hoursHeight) const
{
    return PixelRules::StartHourOffset(hoursHeight, ApplicationSettings::Instance().DayStartHour());
}

double ViewRules::timeBadgeTop(double line, double height, double viewTop, double viewBottom) const
{
    return PixelRules::TimeBadgeTop(line, height, viewTop, viewBottom);
}

QPointF ViewRules::moreMarkerPlace(QPointF home, double size, QRectF time, double viewTop, double viewBottom) const
{
    return PixelRules::MoreMarkerPlace(home, size, time, viewTop, viewBottom);
}

int ViewRules::daysSideBySide(double areaWidth) const
{
    return PixelRules::DaysSideBySide(areaWidth);
}

double ViewRules::dayWidth(double areaWidth) const
{
    return PixelRules::DayWidth(areaWidth);
}

int ViewRules::yearColumns(double width, double height) const
{
    return std::ranges::max({3, 4, 2, 6}, {},
                            [=](int columns) { return std::min(width / columns, height / (12 / columns)); });
}

} // namespace Brevant
