#pragma once

#include "ui/calendar/hosts/BaseViewControl.h"

namespace Brevant {

/// A view that shows one page of a collection at a time and, but for the year view, zooms out to a grid of months.
class PagedViewControl : public Brevant::BaseViewControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by the main page")
    Q_PROPERTY(Brevant::VirtualCollection* pages READ Pages CONSTANT)
    Q_PROPERTY(int currentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool zoomedOut READ ZoomedOut NOTIFY zoomedOutChanged)
    /// The month that stands first in the zoomed-out grid.
    Q_PROPERTY(int zoomedOutIndex READ ZoomedOutIndex NOTIFY zoomedOutChanged)

public:
    void PrepareView(DateTime dt) override;
    /// Today while the page holds it, otherwise the page's first day.
    DateTime GetSelectedDateTime() const override;
    /// Never in the past.
    DateTime GetAddAppointmentDateTime() const override;
    std::pair<DateTime, DateTime> GetViewDateRange() const override;

    VirtualCollection* Pages() const { return pages_.get(); }
    int CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int index);
    bool ZoomedOut() const { return zoomedOut_; }
    int ZoomedOutIndex() const { return zoomedOutIndex_; }

    /// In landscape there is room for the month before the one shown, which then comes first.
    Q_INVOKABLE void zoomOut(bool portrait);
    /// Back to the page that was shown.
    Q_INVOKABLE void zoomIn();
    /// To the page of a day of a zoomed-out month, or without a day to that of its first.
    Q_INVOKABLE void zoomInOn(Brevant::ManagedViewModel* month, int day = -1);

Q_SIGNALS:
    void currentIndexChanged();
    void zoomedOutChanged();

protected:
    PagedViewControl(ApplicationViewType type, const ViewContext& context, std::shared_ptr<VirtualCollection> pages);

    Period CurrentPeriod() const { return pages_->PeriodOf(currentIndex_); }

private:
    std::shared_ptr<VirtualCollection> pages_;
    int currentIndex_;
    bool zoomedOut_ = false;
    int zoomedOutIndex_ = 0;
};

class DayViewControl final : public PagedViewControl
{
public:
    explicit DayViewControl(const ViewContext& context);

    /// The day shown, also when it is past.
    DateTime GetAddAppointmentDateTime() const override { return GetSelectedDateTime(); }
};

class WeekViewControl final : public PagedViewControl
{
public:
    explicit WeekViewControl(const ViewContext& context);
};

class MonthViewControl final : public PagedViewControl
{
public:
    explicit MonthViewControl(const ViewContext& context);
};

class YearViewControl final : public Brevant::PagedViewControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by the main page")

public:
    explicit YearViewControl(const ViewContext& context);

    void PrepareView(DateTime dt) override;
    /// The date it was last prepared for while that year is shown, otherwise 1 January.
    DateTime GetSelectedDateTime() const override;
    DateTime GetAddAppointmentDateTime() const override { return GetSelectedDateTime(); }

    /// January is month 0.
    Q_INVOKABLE void openMonth(Brevant::ManagedViewModel* year, int month);

private:
    DateTime savedDateTime_;
};

} // namespace Brevant
