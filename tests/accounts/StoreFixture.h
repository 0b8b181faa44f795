#pragma once

#include "common/errors/Exception.h"
#include "common/settings/ViewSettings.h"
#include "model/sync/SyncResult.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "store/managers/ExpandedDataManager.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {

using testing::ElementsAre;
using testing::IsEmpty;

/// A fresh database on Friday 15 March 2024 in Berlin, with the window open until 2026.
class StoreFixture : public testing::Test
{
protected:
    StoreFixture()
    {
        Database::CreateDatabaseStructure();
        Index.UpdateEndDateTime(At("2026-01-01"));
    }

    /// What the views would show, earliest first.
    std::vector<ICalendarItem> Items(const char* from = "2024-01-01", const char* to = "2025-01-01") const
    {
        auto items = Index.QueryCalendarItems(At(from), At(to), ViewSettings(), false);
        std::ranges::sort(items, {}, [](const auto& item) { return std::pair(item.StartDateTime, item.Subject); });
        return items;
    }

    /// The same as "MM-dd HH:mm Subject".
    QStringList Shown(const char* from = "2024-01-01", const char* to = "2025-01-01") const
    {
        QStringList lines;
        for (const ICalendarItem& item : Items(from, to))
            lines += item.StartDateTime.ToString("MM-dd HH:mm ") + item.Subject;
        return lines;
    }

    TemporaryHome Home;
    ScopedClock Time{"Europe/Berlin", "2024-03-15 10:00"};
    ExpandedDataManager Index;
};

inline QStringList ErrorsOf(const SyncResult& result)
{
    QStringList messages;
    for (const SyncResultError& error : result.AllErrors())
        messages += error.ErrorMessage;
    return messages;
}

inline std::array<int, 3> CountsOf(const SyncResult& result)
{
    return {result.Added, result.Updated, result.Deleted};
}

template <class Error = Exception>
auto ThrowsWith(const QString& text)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text.toStdString()));
}

} // namespace Brevant
