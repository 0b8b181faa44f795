#pragma once

#include "ui/calendar/hosts/BaseViewControl.h"
#include "viewmodels/calendar/ListViewModelManager.h"

namespace Brevant {

/// The list of days and the small calendar beside it, which follow each other.
class ListViewControl final : public Brevant::BaseViewControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by the main page")
    Q_PROPERTY(Brevant::ListViewModel* days READ Days CONSTANT)
    /// The page of the calendar. The user may turn it without selecting anything.
    Q_PROPERTY(int monthIndex READ MonthIndex WRITE SetMonthIndex NOTIFY monthIndexChanged)
    /// The page that marks the selected day, and which of the days on it that is.
    Q_PROPERTY(int selectedMonthIndex READ SelectedMonthIndex NOTIFY selectedDateChanged)
    Q_PROPERTY(int selectedDay READ SelectedDay NOTIFY selectedDateChanged)

public:
    explicit ListViewControl(const ViewContext& context);

    void PrepareView(DateTime dt) override;
    DateTime GetSelectedDateTime() const override { return selectedDate_; }
    std::pair<DateTime, DateTime> GetViewDateRange() const override
    {
        return {selectedDate_, selectedDate_.AddMonths(1)};
    }

    ListViewModel* Days() { return &manager_.ViewModel(); }
    int MonthIndex() const { return monthIndex_; }
    void SetMonthIndex(int index);
    int SelectedMonthIndex() const { return Months()->IndexOf(selectedDate_); }
    int SelectedDay() const;

    /// The row that belongs at the top; -1 when no day is on or after the selected one.
    Q_INVOKABLE int selectedRow() { return Days()->RowOf(selectedDate_); }
    Q_INVOKABLE void selectDay(Brevant::ManagedViewModel* month, int day);
    /// The user has scrolled this row to the top.
    Q_INVOKABLE void scrolledTo(int row);

Q_SIGNALS:
    void monthIndexChanged();
    void selectedDateChanged();
    /// The list should put `selectedRow` at the top.
    void scrollRequested();

private:
    void SetMonthAndDate(DateTime date);

    ListViewModelManager manager_;
    DateTime selectedDate_;
    int monthIndex_ = 0;
};

} // namespace Brevant
