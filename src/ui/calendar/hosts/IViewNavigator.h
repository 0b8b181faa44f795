#pragma once

#include "common/time/DateTime.h"
#include "model/items/UniqueModelID.h"
#include "viewmodels/ApplicationViewType.h"

#include <QCoroTask>

namespace Brevant {

/// What the calendar views ask of the page that hosts them. The views guard each call against a second click and
/// report its errors.
class IViewNavigator
{
public:
    virtual void NavigateToView(ApplicationViewType view, DateTime dt) = 0;
    virtual QCoro::Task<> NavigateToCalendarItem(UniqueModelID id) = 0;
    virtual QCoro::Task<> NavigateToNewAppointment(bool wholeDay, DateTime start) = 0;

protected:
    ~IViewNavigator() = default;
};

} // namespace Brevant
