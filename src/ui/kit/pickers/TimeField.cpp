#include "ui/kit/pickers/TimeField.h"

#include "common/time/Culture.h"
#include "common/time/TimeConfiguration.h"

namespace Fennick {

using namespace Brevant;

namespace {

bool Has12Hours()
{
    return TimeConfiguration::TimeDisplayFormat() == TimeDisplayFormat::Hours12AmPm;
}

} // namespace

void TimeField::SetTime(DateTime time)
{
    if (std::exchange(time_, time) != time)
        Q_EMIT Changed();
}

QString TimeField::Text() const
{
    return Culture::Format(time_, Has12Hours() ? "h:mm tt" : "H:mm");
}

QString TimeField::HourText() const
{
    return Culture::Format(time_, Has12Hours() ? "%h" : "%H");
}

QString TimeField::MinuteText() const
{
    return Culture::Format(time_, "mm");
}

QString TimeField::Designator() const
{
    return Has12Hours() ? Culture::Format(time_, "tt") : QString();
}

QString TimeField::Separator() const
{
    return Culture::TimeSeparator();
}

QStringList TimeField::HourLabels() const
{
    QStringList labels;
    for (int hour = 0; hour < 24; ++hour)
        labels << Culture::Format(time_.Date().AddHours(hour), Has12Hours() ? "ht" : "%H").toLower();
    return labels;
}

void TimeField::begin()
{
    hoursSelected_ = minutesSelected_ = false;
}

bool TimeField::pickHour(int hour)
{
    Commit(hour, Minute());
    hoursSelected_ = true;
    return minutesSelected_;
}

bool TimeField::pickMinute(int minute)
{
    Commit(Hour(), minute);
    minutesSelected_ = true;
    return hoursSelected_;
}

void TimeField::typeHour(const QString& text)
{
    bool isNumber = false;
    const int hour = text.toInt(&isNumber);
    if (!isNumber || hour < 0 || hour > 23)
        return;
    const bool keepsHalf = Has12Hours() && hour >= 1 && hour <= 12;
    Commit(keepsHalf ? Hour() / 12 * 12 + hour % 12 : hour, Minute());
}

void TimeField::typeMinute(const QString& text)
{
    const int minute = text.toInt();
    Commit(Hour(), minute >= 0 && minute < 60 ? minute : 0);
}

void TimeField::Commit(int hour, int minute)
{
    if (hour == Hour() && minute == Minute())
        return;
    SetTime(time_.Date().AddHours(hour).AddMinutes(minute));
    Q_EMIT Picked();
}

} // namespace Fennick
