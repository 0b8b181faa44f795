#pragma once

#include "common/async/Event.h"

#include <QCoroTask>
#include <QObject>
#include <functional>

namespace Fennick {

/// While it lives, an unexpected error that is to be shown gets a message box, after which the application ends.
class ApplicationExceptionHandling : public QObject
{
public:
    explicit ApplicationExceptionHandling(std::function<void()> endApplication);

    /// The same for an error that has better words for the user than "unexpected".
    QCoro::Task<> ShowAndEnd(QString message);

private:
    std::function<void()> endApplication_;
    bool showing_ = false;
    Brevant::EventSubscription subscription_;
};

} // namespace Fennick
