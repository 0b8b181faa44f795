#pragma once

#include "common/binding/BindableBase.h"
#include "ui/calendar/dragdrop/CalendarItemDragAndDropHelper.h"
#include "ui/calendar/hosts/IViewNavigator.h"
#include "viewmodels/paging/VirtualCollection.h"

#include <QtQml/qqmlregistration.h>

#include <QUrl>
#include <memory>

namespace Brevant {

/// What all views of a window share.
struct ViewContext
{
    Brevant::Model& Model;
    IViewNavigator& Navigator;
    /// The months of the month view, of the zoomed-out views and of the calendar beside the list.
    std::shared_ptr<VirtualCollection> Months;

    /// With month pages for the date window as it is now.
    static ViewContext Create(Brevant::Model& model, IViewNavigator& navigator);
};

/// One of the five calendar views, as the main page sees it and as its QML binds it. A view reads the settings when it
/// is made; after a change of those, or of the day, make a new one from a new `ViewContext`.
class BaseViewControl : public BindableBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by the main page")
    Q_PROPERTY(Brevant::VirtualCollection* months READ Months CONSTANT)
    Q_PROPERTY(Brevant::CalendarItemDragAndDropHelper* drops READ Drops CONSTANT)

public:
    /// The view shows today until `PrepareView` is called.
    static std::unique_ptr<BaseViewControl> Create(ApplicationViewType type, const ViewContext& context);

    ApplicationViewType ViewType() const { return type_; }
    /// The QML item that shows the view, given this object as its `viewModel`. Destroy the item first.
    QUrl Source() const;

    /// Shows the date, zoomed in.
    virtual void PrepareView(DateTime dt) = 0;
    /// The date that the user is looking at.
    virtual DateTime GetSelectedDateTime() const = 0;
    /// The day to propose for a new appointment.
    virtual DateTime GetAddAppointmentDateTime() const { return GetSelectedDateTime(); }
    /// The first and the last day, to propose for printing.
    virtual std::pair<DateTime, DateTime> GetViewDateRange() const = 0;

    VirtualCollection* Months() const { return context_.Months.get(); }
    CalendarItemDragAndDropHelper* Drops() { return &drops_; }

    /// `day` counts from the first day that the page shows.
    Q_INVOKABLE void navigateToDay(Brevant::ManagedViewModel* page, int day);
    Q_INVOKABLE void navigateToWeek(Brevant::ManagedViewModel* page, int day);
    Q_INVOKABLE void newAppointment(Brevant::ManagedViewModel* page, int day, int hour);
    Q_INVOKABLE void newWholeDayAppointment(Brevant::ManagedViewModel* page, int day);
    /// To the date of the page, or so many days after it.
    Q_INVOKABLE void navigateToMonth(Brevant::ManagedViewModel* page, int days = 0);
    Q_INVOKABLE void navigateToYear(Brevant::ManagedViewModel* page, int days = 0);
    Q_INVOKABLE void openItem(const QString& itemId);

protected:
    BaseViewControl(ApplicationViewType type, ViewContext context);

    void NavigateToView(ApplicationViewType view, DateTime dt);

private:
    void NavigateToNewAppointment(bool wholeDay, DateTime start);

    ApplicationViewType type_;
    ViewContext context_;
    CalendarItemDragAndDropHelper drops_;
};

} // namespace Brevant
