#pragma once

#include <QStringList>
#include <functional>
#include <mutex>
#include <vector>

namespace Brevant {

/// The requests that an in-memory service gets, each a text such as "add Lunch", and a test's way to interfere with
/// them. An action runs on the synchronising thread without any lock; what it throws fails the request.
class RequestLog
{
public:
    using Action = std::function<void()>;

    /// Runs once, at the next request that starts with `prefix`: before the service acts, or after it has.
    void Before(const QString& prefix, Action action);
    void After(const QString& prefix, Action action);
    /// Lets the next request that starts with `prefix` fail as a server error would.
    void Fail(const QString& prefix);

    /// The requests since the last call; with `onlyWrites` just those that add, update or delete.
    QStringList Take(bool onlyWrites = false);
    QStringList TakeWrites() { return Take(true); }

    /// For the service: logs the request and runs `work` between the actions.
    void Serve(const QString& request, const Action& work = {});

private:
    using Actions = std::vector<std::pair<QString, Action>>;

    void RunFirstMatch(Actions& actions, const QString& request);

    std::mutex mutex_;
    QStringList requests_;
    Actions before_;
    Actions after_;
};

} // namespace Brevant
