#pragma once

#include "common/errors/CallSite.h"

#include <QCoroTask>
#include <exception>

namespace Brevant {

namespace detail {
void ReportDetachedError(const std::exception_ptr& error, const CallSite& site);

template <class T>
QCoro::Task<> AwaitDetached(QCoro::Task<T> task, CallSite site)
{
    try {
        co_await task;
    } catch (...) {
        ReportDetachedError(std::current_exception(), site);
    }
}
} // namespace detail

/// Lets a task that has been started run on with nobody awaiting it: the one way to do so, since a task's error would
/// otherwise be dropped with it. An error that escapes the task is unexpected, whichever thread it met the task on: it
/// is logged, reported under the name of the function that started the task, and shown. A cancellation, when the
/// task's owner went away while it waited, is no error.
///
///     void AppointmentEditor::save() { StartDetached(SaveAndClose()); }
///
/// Call it in a source file, not in a header: the call's location goes into the report, and moc reaches a header
/// through a path inside the build folder, which the program should not name.
template <class T>
void StartDetached(QCoro::Task<T> task, CallSite site = std::source_location::current())
{
    // The watching task ends with the one it watches, and catches whatever that throws.
    [[maybe_unused]] const auto watching = detail::AwaitDetached(std::move(task), std::move(site));
}

} // namespace Brevant
