#pragma once

#include "common/serialization/EnumNames.h"
#include "model/items/Calendar.h"

#include <QUuid>
#include <memory>
#include <optional>

namespace Brevant {

class IAccount;

enum class SyncReason {
    Startup = 0,
    UserAction = 1,
    UserRefresh = 2,
    BackgroundInterval = 3,
    BackgroundNotification = 4,
    UserTaskAddUpdateDelete = 5,
};
QUILLON_ENUM_NAMES(SyncReason, Startup, UserAction, UserRefresh, BackgroundInterval, BackgroundNotification,
                   UserTaskAddUpdateDelete)

/// One request to synchronise. Without a target it covers every account.
struct SyncParam
{
    explicit SyncParam(Brevant::SyncReason reason) : SyncReason(reason) {}

    /// Follows something that the user did to one account.
    static SyncParam ForAccount(std::shared_ptr<IAccount> account)
    {
        SyncParam request(SyncReason::UserAction);
        request.AccountToSync = std::move(account);
        return request;
    }

    Brevant::SyncReason SyncReason;
    std::shared_ptr<IAccount> AccountToSync;
    /// Wins over `AccountToSync`.
    std::optional<ICalendar> CalendarToSync;
    std::optional<QUuid> TaskListIdToSync;
    /// How long to wait for another process that is synchronising; none waits as long as it takes.
    std::optional<int> MaxLockWaitMs;
};

} // namespace Brevant
