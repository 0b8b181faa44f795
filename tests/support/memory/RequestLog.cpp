/*
 * Notes requests and runs actions around their work. For each request, Serve runs at most one
 * action before and one after it, the first whose prefix fits, and an action is used up by
 * running. The mutex guards the lists but is free while actions and work run, so these may block
 * or use the log themselves.
 */
#include "support/memory/RequestLog.h"

#include "accounts/AccountExceptions.h"

#include <QRegularExpression>

namespace Brevant {

void RequestLog::Before(const QString& prefix, Action action)
{
    const std::lock_guard lock(mutex_);
    before_.emplace_back(prefix, std::move(action));
}

void RequestLog::After(const QString& prefix, Action action)
{
    const std::lock_guard lock(mutex_);
    after_.emplace_back(prefix, std::move(action));
}

void RequestLog::Fail(const QString& prefix)
{
    // Throws before the work, so the request is logged but changes nothing. Only the next fitting
    // request fails.
    Before(prefix, [] { throw AccountRequestException("The service is down.", "POST", "memory:", {}, {}); });
}

QStringList RequestLog::Take(bool onlyWrites)
{
    const std::lock_guard lock(mutex_);
    // Empties the log even with `onlyWrites`, so the requests filtered out are gone too.
    const QStringList requests = std::exchange(requests_, {});
    return onlyWrites ? requests.filter(QRegularExpression("^(add|update|delete) ")) : requests;
}

void RequestLog::Serve(const QString& request, const Action& work)
{
    {
        const std::lock_guard lock(mutex_);
        requests_ += request;
    }
    RunFirstMatch(before_, request);
    if (work)
        work();
    RunFirstMatch(after_, request);
}

void RequestLog::RunFirstMatch(Actions& actions, const QString& request)
{
    std::unique_lock lock(mutex_);
    const auto match =
        std::ranges::find_if(actions, [&](const auto& entry) { return request.startsWith(entry.first); });
    if (match == actions.end())
        return;
    // Moved out and erased under the lock, so that no other thread runs it again and the action
    // can add new ones.
    const Action action = std::move(match->second);
    actions.erase(match);
    lock.unlock();
    action();
}

} // namespace Brevant
