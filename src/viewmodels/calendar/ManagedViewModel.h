#pragma once

#include "common/time/DateTime.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>

namespace Brevant {

/// Whole days, from one midnight up to another.
struct Period
{
    DateTime Start;
    DateTime End;

    int DayCount() const { return (End - Start).Days(); }
    bool Contains(DateTime moment) const { return Start <= moment && moment < End; }
};

/// One page of a calendar view. Its manager fills it when its items are first read, and again when they are read after
/// a change; until the new items arrive it keeps the old ones.
///
/// QML names a day by its page and its distance from the first day shown, so that no date enters JavaScript.
class ManagedViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by their managers")
    /// For each day shown: `number`, `name`, `shortName`, `longDate`, `isToday` and `isInMonth` (that of `Date`).
    Q_PROPERTY(QVariantList days READ DayTexts CONSTANT)
    Q_PROPERTY(bool showWeekNumbers READ ShowWeekNumbers CONSTANT)

public:
    /// The first day of the day, week, month or year that the page stands for.
    DateTime Date() const { return date_; }
    /// The days shown, which for a month include those that complete its first and last week.
    const Period& Shown() const { return shown_; }
    DateTime Day(int offset) const { return shown_.Start.AddDays(offset); }
    bool ShowWeekNumbers() const { return showWeekNumbers_; }

    /// Makes the next read ask for the items again, and tells those who show them to read.
    void Invalidate();
    /// Makes the next read ask for the items again, as after a fill that failed.
    void AskAgain() { dataNeeded_ = true; }

Q_SIGNALS:
    void calendarItemDataNeeded();
    void calendarItemsChanged();

protected:
    ManagedViewModel(DateTime date, Period shown);

    /// To be called by every getter of items.
    void OnItemsRead();

private:
    const QVariantList& DayTexts();

    DateTime date_;
    Period shown_;
    bool showWeekNumbers_;
    bool dataNeeded_ = true;
    /// Kept, because QML reads the whole list again for each element that it looks at.
    QVariantList dayTexts_;
};

} // namespace Brevant
