#include "ui/kit/pickers/DateField.h"

#include "common/time/ApplicationDates.h"
#include "common/time/Clock.h"
#include "common/time/Culture.h"
#include "common/time/DateTimeExtensions.h"

namespace Fennick {

using namespace Brevant;

namespace {

constexpr int kCells = 6 * 7;

} // namespace

DateField::DateField(QObject* parent) : QObject(parent), selectedDate_(Clock::Today()), cursor_(selectedDate_) {}

void DateField::SetSelectedDate(DateTime date)
{
    if (std::exchange(selectedDate_, date) != date)
        Q_EMIT Changed();
}

void DateField::Pick(DateTime day)
{
    if (!IsPickable(day))
        return;
    SetSelectedDate(SetKind(day.Date() + selectedDate_.TimeOfDay(), DateTimeKind::Local));
    Q_EMIT Picked();
}

void DateField::SetFirstPickableDay(DateTime day)
{
    firstPickableDay_ = day.Date();
    Q_EMIT CursorMoved();
}

QString DateField::Text() const
{
    return Culture::Format(selectedDate_, "D");
}

QString DateField::ShortText() const
{
    return GetShortDayName(selectedDate_.DayOfWeek()) + ' ' + ToApplicationShortDate(selectedDate_);
}

QString DateField::MonthTitle() const
{
    return Culture::Format(cursor_, "Y");
}

QStringList DateField::DayNames() const
{
    QStringList names;
    for (int index = 0; index < 7; ++index)
        names << GetShortDayName(DayOfCell(index).DayOfWeek());
    return names;
}

QVariantList DateField::Days() const
{
    const DateTime today = Clock::Today();
    QVariantList days;
    for (int index = 0; index < kCells; ++index) {
        const DateTime day = DayOfCell(index);
        days << QVariantMap{
            {"text", QString::number(day.Day())},
            {"name", Culture::Format(day, "D")},
            {"enabled", IsPickable(day)},
            {"inMonth", day.Month() == cursor_.Month()},
            {"today", day == today},
            {"selected", day == selectedDate_.Date()},
            {"cursor", day == cursor_},
        };
    }
    return days;
}

bool DateField::CanGoBack() const
{
    return IsPickable(GetFirstDayOfMonth(cursor_).AddDays(-1));
}

bool DateField::CanGoForward() const
{
    return IsPickable(GetFirstDayOfMonth(cursor_).AddMonths(1));
}

void DateField::moveToSelection()
{
    MoveTo(selectedDate_);
}

void DateField::moveToToday()
{
    MoveTo(Clock::Today());
}

void DateField::moveByDays(int count)
{
    MoveTo(cursor_.AddDays(count));
}

void DateField::moveByMonths(int count)
{
    MoveTo(cursor_.AddMonths(count));
}

void DateField::pickCell(int index)
{
    Pick(DayOfCell(index));
}

void DateField::pickCursor()
{
    Pick(cursor_);
}

DateTime DateField::NearestPickable(DateTime day) const
{
    const ApplicationDates dates = ApplicationDates::Current();
    const DateTime last = dates.LastDayOfApplication.Date();
    return std::clamp(day.Date(), std::min(std::max(dates.FirstDayOfApplication.Date(), firstPickableDay_), last),
                      last);
}

void DateField::MoveTo(DateTime day)
{
    cursor_ = NearestPickable(day);
    Q_EMIT CursorMoved();
}

DateTime DateField::DayOfCell(int index) const
{
    return GetFirstDayOfWeek(GetFirstDayOfMonth(cursor_)).AddDays(index);
}

} // namespace Fennick
