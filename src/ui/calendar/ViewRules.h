#pragma once

#include <QtQml/qqmlregistration.h>

#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>

namespace Brevant {

/// The settings and pixel rules that the views' QML needs. They are functions, so a binding reads them when its item
/// is made; the main page makes new views when one of these settings changes.
class ViewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE int cornerRadius() const;
    Q_INVOKABLE bool highlightWholeCurrentDay() const;
    /// The room for the time in front of an item's subject.
    Q_INVOKABLE int timeColumnWidth() const;
    /// A mark, such as a task's, and a text on one line of that width: whole where they fit, else the whole letters
    /// that fit before an ellipsis, or nothing where not one letter of the text does.
    Q_INVOKABLE QString elidedLine(const QFont& font, const QString& mark, const QString& text, double width) const;
    /// "13:00" or "1 PM", for each hour.
    Q_INVOKABLE QStringList hourLabels() const;

    Q_INVOKABLE int hoursHeight(double visibleHeight) const;
    Q_INVOKABLE int startHourOffset(int hoursHeight) const;
    /// Where the label of the current-time line at `line` stands, in the part of the day that is in sight.
    Q_INVOKABLE double timeBadgeTop(double line, double height, double viewTop, double viewBottom) const;
    /// Where a marker of items out of sight, at `home`, stands clear of the current time's label `time`.
    Q_INVOKABLE QPointF moreMarkerPlace(QPointF home, double size, QRectF time, double viewTop,
                                        double viewBottom) const;
    Q_INVOKABLE int daysSideBySide(double areaWidth) const;
    Q_INVOKABLE double dayWidth(double areaWidth) const;
    /// Of the ways to lay out twelve months without gaps, the number of columns that makes them largest.
    Q_INVOKABLE int yearColumns(double width, double height) const;
};

} // namespace Brevant
