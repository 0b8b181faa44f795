#pragma once

#include "common/time/DateTime.h"

#include <QObject>
#include <QQmlEngine>

namespace Fennick {

/// The value of a `QuiloTimePicker`. Only the time of day is shown and changed, and every pick counts at once.
class TimeField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text NOTIFY Changed)
    Q_PROPERTY(int hour READ Hour NOTIFY Changed)
    Q_PROPERTY(int minute READ Minute NOTIFY Changed)
    Q_PROPERTY(QString hourText READ HourText NOTIFY Changed)
    Q_PROPERTY(QString minuteText READ MinuteText NOTIFY Changed)
    Q_PROPERTY(QString designator READ Designator NOTIFY Changed)
    Q_PROPERTY(QString separator READ Separator CONSTANT)
    Q_PROPERTY(QStringList hourLabels READ HourLabels CONSTANT)

public:
    using QObject::QObject;

    Brevant::DateTime Time() const { return time_; }
    /// Does not raise `Picked`.
    void SetTime(Brevant::DateTime time);

    /// "14:05" or "2:05 PM", as the user has chosen.
    QString Text() const;
    int Hour() const { return time_.Hour(); }
    int Minute() const { return time_.Minute(); }
    QString HourText() const;
    QString MinuteText() const;
    /// Empty with 24 hours.
    QString Designator() const;
    QString Separator() const;
    /// "0" to "23", or "12a" to "11p".
    QStringList HourLabels() const;

    /// Starts a round of picking.
    Q_INVOKABLE void begin();
    /// Both tell whether the round now has its hour and its minute.
    Q_INVOKABLE bool pickHour(int hour);
    Q_INVOKABLE bool pickMinute(int minute);
    /// Anything but an hour of the clock is ignored. With 12 hours, 1 to 12 stay in the same half of the day.
    Q_INVOKABLE void typeHour(const QString& text);
    /// Anything but 0 to 59 counts as 0.
    Q_INVOKABLE void typeMinute(const QString& text);

Q_SIGNALS:
    void Changed();
    /// The user has changed the time.
    void Picked();

private:
    void Commit(int hour, int minute);

    Brevant::DateTime time_{2000, 1, 1, 12};
    bool hoursSelected_ = false;
    bool minutesSelected_ = false;
};

} // namespace Fennick
