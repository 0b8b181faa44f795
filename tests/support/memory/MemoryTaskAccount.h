#pragma once

#include "accounts/AccountFactoryProviderBase.h"
#include "support/memory/RequestLog.h"

#include <map>

namespace Brevant {

/// A task list or a task.
struct MemoryTask
{
    QString Id;
    QString Title;
    bool IsDefaultList = false;
    /// Of a task.
    QString ListId;
    bool IsCompleted = false;
    std::optional<DateTime> Due;
    QString Notes;

    static void Describe(FieldList<MemoryTask>& field);
};

template <>
struct ProviderItemTraits<MemoryTask>
{
    static constexpr auto Name = "Task";
    static QString GetID(const MemoryTask& task) { return task.Id; }
};

/// A task service without a network. It starts with the default list "Inbox" with the id "inbox". Touch its lists and
/// tasks only while nothing synchronises, or from an action of `Requests`.
///
/// Its requests are "sign in", "receive lists", "receive <list>", "add|update|delete list <title>" and
/// "add|update|delete task <title>". A receive that has a change marker ends with " again".
struct MemoryTaskService
{
    RequestLog Requests;
    /// By id.
    std::map<QString, MemoryTask> Lists{{"inbox", {"inbox", "Inbox", true}}};
    std::map<QString, MemoryTask> Tasks;
    QStringList DeletedTasks;
};

class MemoryTaskAccountFactory final : public TaskAccountFactoryProviderBase
{
public:
    explicit MemoryTaskAccountFactory(std::shared_ptr<MemoryTaskService> service) : service_(std::move(service)) {}

    AccountAuthorizationMode AuthorizationMode() const override;

    /// A new, stored account of that user.
    std::shared_ptr<ITaskAccount> Connect(const QString& userName = "anna") const;

private:
    std::shared_ptr<TaskAccountProviderBase> New() const override;

    std::shared_ptr<MemoryTaskService> service_;
};

} // namespace Brevant
