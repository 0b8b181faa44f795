#pragma once

#include "support/base/TemporaryHome.h"
#include "support/memory/MemoryService.h"
#include "support/window/WindowDriver.h"
#include "ui/calendar/hosts/BaseViewControl.h"
#include "ui/kit/screens/ScreenHost.h"

namespace Brevant {

/// One calendar view in a real window, over a real store with an in-memory account. It is Wednesday 13 March 2024.
class CalendarWindow : public testing::Test, IViewNavigator
{
protected:
    CalendarWindow();
    ~CalendarWindow() override;

    static Model& GetModel();
    /// Brings what the service holds into the store.
    void Synchronise();
    void Open(ApplicationViewType type, const char* date = "2024-03-13", QSize size = {1100, 780});

    /// A point in a cell of a grid of that many columns and rows; `down` is the fraction of the cell's height.
    QPoint Cell(const QString& grid, QSize cells, int column, int row, double down = 0.9);
    /// What the view has asked of the main page since the last call.
    QStringList TakeRequests() { return std::exchange(requests_, {}); }

    TemporaryHome home;
    ScopedClock clock{"Europe/Amsterdam", "2024-03-13 10:40"};
    std::shared_ptr<MemoryService> service = std::make_shared<MemoryService>();
    WindowDriver window;
    std::unique_ptr<BaseViewControl> view;

private:
    void NavigateToView(ApplicationViewType type, DateTime dt) override;
    QCoro::Task<> NavigateToCalendarItem(UniqueModelID id) override;
    QCoro::Task<> NavigateToNewAppointment(bool wholeDay, DateTime start) override;

    QStringList requests_;
    std::unique_ptr<Fennick::ScreenHost> host_;
};

} // namespace Brevant
