#pragma once

#include "model/items/UniqueModelID.h"

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QColor>
#include <utility>
#include <vector>

namespace Brevant {

/// What the list shows of an item on one of its days.
struct ListViewCalendarItem
{
    Brevant::UniqueModelID UniqueModelID;
    QString Subject;
    QString TimeAndLocation;
    QColor Color;
    bool IsTask = false;

    bool operator==(const ListViewCalendarItem&) const = default;
};

/// A day of the list, or the header of a month, which has the date of the day that follows it.
struct ListViewDay
{
    DateTime Date;
    bool MonthVisible = false;
    std::vector<ListViewCalendarItem> CalendarItems;

    QString Month() const;
    QString DayName() const;

    bool operator==(const ListViewDay&) const = default;
};

using ListViewDayList = std::vector<ListViewDay>;

/// The days of the list as flat rows: one for each month header, each item and each empty day.
class ListViewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list is made by its manager")
    /// False until the first fill has shown that there are no days.
    Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY daysChanged)

public:
    enum Role {
        Month = Qt::UserRole,
        DayName,
        DayNumber,
        IsToday,
        IsFirstOfDay,
        IsLastOfDay,
        ItemID,
        Subject,
        TimeAndLocation,
        Color,
        IsTask
    };

    const ListViewDayList& Days() const { return days_; }
    bool IsEmpty() const
    {
        OnRead();
        return filled_ && days_.empty();
    }
    /// Days equal to those it holds change nothing, so a quiet synchronisation does not disturb the reader.
    void SetDays(ListViewDayList days);

    /// Makes the next read ask for the days again, as after a first fill that failed.
    void AskAgain() { daysNeeded_ = true; }

    /// The first row on or after the date; -1 when there is none.
    int RowOf(DateTime date) const;
    DateTime DateOf(int row) const { return DayOf(row).Date; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void daysChanged();
    /// The days were read after `AskAgain`.
    void daysNeeded() const;

private:
    void OnRead() const
    {
        if (std::exchange(daysNeeded_, false))
            Q_EMIT daysNeeded();
    }
    size_t DayIndexOf(int row) const;
    const ListViewDay& DayOf(int row) const { return days_[DayIndexOf(row)]; }

    ListViewDayList days_;
    bool filled_ = false;
    mutable bool daysNeeded_ = false;
    /// The first row of each day, and then the number of rows.
    std::vector<int> firstRows_{0};
};

} // namespace Brevant
