#pragma once

#include "common/time/DateTime.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace Fennick {

/// The value and the month calendar of a `DatePickerTextBox`. A view model owns one for each date that it offers.
///
/// Only the day can be picked, and only within `ApplicationDates`; the time of day stays as it was.
class DateField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text NOTIFY Changed)
    Q_PROPERTY(QString shortText READ ShortText NOTIFY Changed)
    Q_PROPERTY(QString monthTitle READ MonthTitle NOTIFY CursorMoved)
    Q_PROPERTY(QStringList dayNames READ DayNames NOTIFY CursorMoved)
    Q_PROPERTY(QVariantList days READ Days NOTIFY CursorMoved)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY CursorMoved)
    Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY CursorMoved)

public:
    /// Starts at today.
    explicit DateField(QObject* parent = nullptr);

    Brevant::DateTime SelectedDate() const { return selectedDate_; }
    /// Does not raise `Picked`.
    void SetSelectedDate(Brevant::DateTime date);
    /// Chooses a day as the user would; does nothing for one that cannot be picked.
    void Pick(Brevant::DateTime day);
    /// Days before this one cannot be picked either. It does not change the selected date.
    void SetFirstPickableDay(Brevant::DateTime day);

    QString Text() const;
    /// For a box too narrow for `Text`.
    QString ShortText() const;

    // The calendar shows six weeks around the cursor, which is the day that Enter picks.
    QString MonthTitle() const;
    QStringList DayNames() const;
    /// Each with `text`, `name`, `enabled`, `inMonth`, `today`, `selected` and `cursor`.
    QVariantList Days() const;
    bool CanGoBack() const;
    bool CanGoForward() const;

    Q_INVOKABLE void moveToSelection();
    Q_INVOKABLE void moveToToday();
    Q_INVOKABLE void moveByDays(int count);
    Q_INVOKABLE void moveByMonths(int count);
    Q_INVOKABLE void pickCell(int index);
    Q_INVOKABLE void pickCursor();

Q_SIGNALS:
    void Changed();
    void CursorMoved();
    /// The user has chosen a day; it is `SelectedDate` by now.
    void Picked();

private:
    Brevant::DateTime NearestPickable(Brevant::DateTime day) const;
    bool IsPickable(Brevant::DateTime day) const { return NearestPickable(day) == day.Date(); }
    void MoveTo(Brevant::DateTime day);
    Brevant::DateTime DayOfCell(int index) const;

    Brevant::DateTime selectedDate_;
    Brevant::DateTime cursor_;
    Brevant::DateTime firstPickableDay_ = Brevant::DateTime::MinValue();
};

} // namespace Fennick
