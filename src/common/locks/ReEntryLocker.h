#pragma once

#include "common/errors/CallSite.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

namespace Brevant {

/// Marks a named action as running until it is destroyed.
class ReEntryLock
{
public:
    ReEntryLock(const ReEntryLock&) = delete;
    ReEntryLock& operator=(const ReEntryLock&) = delete;
    ~ReEntryLock();

private:
    friend class ReEntryLocker;
    explicit ReEntryLock(QString name);

    QString name_;
};

/// Guards user actions by name, so that a second click while the first is still being handled does
/// nothing. The `WithExceptionHandling` forms also report an error instead of passing it on, so their task never fails
/// and may be left unawaited.
class ReEntryLocker
{
public:
    /// Kept alive until its task has ended, so a coroutine lambda may use its captures.
    using AwaitableAction = std::function<QCoro::Task<>()>;

    static constexpr auto kDefaultKey = "reentrykey";

    /// Null while an action of that name is running.
    [[nodiscard]] static std::unique_ptr<ReEntryLock> GetLock(const QString& name);

    static void Execute(const std::function<void()>& action, const QString& reEntryKey = kDefaultKey);
    static QCoro::Task<> ExecuteAsync(AwaitableAction action, QString reEntryKey = kDefaultKey);

    static void ExecuteWithExceptionHandling(const std::function<void()>& action,
                                             const QString& reEntryKey = kDefaultKey, bool fatal = true,
                                             const CallSite& site = std::source_location::current());
    static QCoro::Task<> ExecuteWithExceptionHandlingAsync(AwaitableAction action, QString reEntryKey = kDefaultKey,
                                                           bool fatal = true,
                                                           CallSite site = std::source_location::current());
};

} // namespace Brevant
