/*
 * Runs one calendar view at a time in a test window, over the application that the constructor
 * sets up and the destructor shuts down. A test puts items in the service, calls Synchronise to
 * carry them to the store, then Open to build the view and its screen. The navigation overrides
 * open no page: they append a text to requests_, which TakeRequests hands over and empties.
 */
#include "CalendarWindow.h"

#include "common/settings/ApplicationSettings.h"
#include "common/time/ApplicationDates.h"
#include "control/BrevantApplication.h"
#include "support/memory/MemoryAccount.h"

namespace Brevant {

CalendarWindow::CalendarWindow()
{
    ApplicationDates::Reset();
    ApplicationSettings::Instance().TimeDisplayFormat.Set(TimeDisplayFormat::Hours24);
    TimeoutLogger launchMessages;
    BrevantApplication::Init(launchMessages, false);
}

CalendarWindow::~CalendarWindow()
{
    // The screen's items hold a bare pointer to the view, so the screen goes first, and both go
    // before the model they work on.
    host_.reset();
    view.reset();
    BrevantApplication::Shutdown();
}

Model& CalendarWindow::GetModel()
{
    return BrevantApplication::Instance().GetModel();
}

void CalendarWindow::Synchronise()
{
    // The account is added once; a later call only syncs again.
    if (GetModel().Accounts().empty())
        GetModel().AddNewAccount(MemoryAccountFactory(service).Connect());
    GetModel().Sync({}, SyncParam(SyncReason::UserRefresh));
}

void CalendarWindow::Open(ApplicationViewType type, const char* date, QSize size)
{
    host_.reset();
    view = BaseViewControl::Create(type, ViewContext::Create(GetModel(), *this));
    view->PrepareView(At(date));
    host_ = std::make_unique<Fennick::ScreenHost>();
    window.Resize(size.width(), size.height());
    QObject* item = host_->Create(
        view->Source(),
        {{"viewModel", QVariant::fromValue(view.get())}, {"width", size.width()}, {"height", size.height()}});
    item->setProperty("parent", window.Window().property("contentItem"));
    static_cast<QQuickItem*>(item)->forceActiveFocus();
    window.Settle();
}

QPoint CalendarWindow::Cell(const QString& grid, QSize cells, int column, int row, double down)
{
    const QRectF bounds = window.Bounds(grid);
    // Column 2 of 7 in a grid 700 wide gives 2.5 * 700 / 7 = 250, the middle of that column.
    const QPointF offset((column + 0.5) * bounds.width() / cells.width(),
                         (row + down) * bounds.height() / cells.height());
    return (bounds.topLeft() + offset).toPoint();
}

void CalendarWindow::NavigateToView(ApplicationViewType type, DateTime dt)
{
    requests_ += EnumName(type) + dt.ToString(" yyyy-MM-dd");
}

QCoro::Task<> CalendarWindow::NavigateToCalendarItem(UniqueModelID id)
{
    requests_ += "open " + GetModel().GetAppointment(id).value().Subject;
    co_return;
}

QCoro::Task<> CalendarWindow::NavigateToNewAppointment(bool wholeDay, DateTime start)
{
    requests_ += "new " + start.ToString(wholeDay ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm");
    co_return;
}

} // namespace Brevant
