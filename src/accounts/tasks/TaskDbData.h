#pragma once

#include "accounts/AccountBase.h"
#include "accounts/tasks/CachedTask.h"

// The JSON in the `Data` column of the three task tables. The other columns only repeat parts of it for queries.
namespace Brevant::TaskDbData {

struct Account : AccountIdentity, TaskChangeMarker
{
};

QString Write(const Account& account);
QString Write(const CachedTaskList& list);
QString Write(const CachedTaskItem& task);

Account ReadAccount(const QString& json);
/// These two leave `ProviderFieldValues` to be mapped.
CachedTaskList ReadTaskList(const ProviderItemType* type, const QString& json);
CachedTaskItem ReadTaskItem(const ProviderItemType* type, const QString& json);

} // namespace Brevant::TaskDbData
