/*
 * Builds the concrete view for a requested type and passes what its QML asks for on to the
 * window's navigator. The page-based calls turn a page and an offset into a date, ignore a null
 * page and end in one of two private helpers. Those helpers and the opening of an item run the
 * navigator call inside `ReEntryLocker`. Views made from the same context share its month
 * collection.
 */
#include "ui/calendar/hosts/BaseViewControl.h"

#include "common/locks/ReEntryLocker.h"
#include "ui/calendar/hosts/ListViewControl.h"
#include "ui/calendar/hosts/PagedViewControl.h"

namespace Brevant {

ViewContext ViewContext::Create(Brevant::Model& model, IViewNavigator& navigator)
{
    return {model, navigator, std::make_shared<VirtualCollection>(model, VirtualCollection::Unit::Month)};
}

std::unique_ptr<BaseViewControl> BaseViewControl::Create(ApplicationViewType type, const ViewContext& context)
{
    switch (type) {
    case ApplicationViewType::Day: return std::make_unique<DayViewControl>(context);
    case ApplicationViewType::Week: return std::make_unique<WeekViewControl>(context);
    case ApplicationViewType::Month: return std::make_unique<MonthViewControl>(context);
    case ApplicationViewType::List: return std::make_unique<ListViewControl>(context);
    case ApplicationViewType::Year: return std::make_unique<YearViewControl>(context);
    }
    // Each case above returns, so only a value outside the five gets here, and that is undefined
    // behaviour. A new view type needs its own case.
    Q_UNREACHABLE();
}

BaseViewControl::BaseViewControl(ApplicationViewType type, ViewContext context)
    : type_(type), context_(std::move(context))
{
}

QUrl BaseViewControl::Source() const
{
    // "ListView" is taken by Qt Quick.
    const QString name = type_ == ApplicationViewType::List ? "Agenda" : EnumName(type_);
    // The list gives "AgendaView.qml". The other file names follow `EnumName`, so renaming an
    // enumerator means renaming its QML file too.
    return QUrl("qrc:/qt/qml/Quillon/Calendar/" + name + "View.qml");
}

void BaseViewControl::navigateToDay(ManagedViewModel* page, int day)
{
    if (page)
        NavigateToView(ApplicationViewType::Day, page->Day(day));
}

void BaseViewControl::navigateToWeek(ManagedViewModel* page, int day)
{
    if (page)
        NavigateToView(ApplicationViewType::Week, page->Day(day));
}

void BaseViewControl::navigateToMonth(ManagedViewModel* page, int days)
{
    // With a page dated 1 June, 0 days asks for 1 June and 30 days for 1 July.
    if (page)
        NavigateToView(ApplicationViewType::Month, page->Date().AddDays(days));
}

void BaseViewControl::navigateToYear(ManagedViewModel* page, int days)
{
    if (page)
        NavigateToView(ApplicationViewType::Year, page->Date().AddDays(days));
}

void BaseViewControl::newAppointment(ManagedViewModel* page, int day, int hour)
{
    if (page)
        NavigateToNewAppointment(false, page->Day(day).AddHours(hour));
}

void BaseViewControl::newWholeDayAppointment(ManagedViewModel* page, int day)
{
    if (page)
        NavigateToNewAppointment(true, page->Day(day));
}

void BaseViewControl::openItem(const QString& itemId)
{
    // The lambda holds the navigator and a copy of the id, not `this`, so it does not need the
    // view or the caller's string to live on.
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [&navigator = context_.Navigator, itemId] {
            return navigator.NavigateToCalendarItem(UniqueModelID::Parse(itemId));
        },
        "calendarItemElement_Tapped");
}

void BaseViewControl::NavigateToView(ApplicationViewType view, DateTime dt)
{
    // The lambda refers to this call's parameters, so it must not be kept beyond the call.
    ReEntryLocker::ExecuteWithExceptionHandling([&] { context_.Navigator.NavigateToView(view, dt); }, "NavigateToView");
}

void BaseViewControl::NavigateToNewAppointment(bool wholeDay, DateTime start)
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [&navigator = context_.Navigator, wholeDay, start] {
            return navigator.NavigateToNewAppointment(wholeDay, start);
        },
        "emptyCalendarItemButton_Click");
}

} // namespace Brevant
