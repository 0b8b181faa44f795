#pragma once

#include "model/DataManagers.h"

namespace Brevant {

/// Reads the occurrence index. Like the other data managers it holds no state.
class ExpandedDataManager final : public IExpandedDataManager
{
public:
    IExpansionRange GetCurrentRange() const override;
    IExpansionRange UpdateStartDateTime(DateTime expandedStartDateTime) override;
    IExpansionRange UpdateEndDateTime(DateTime expandedEndDateTime) override;
    DateTime GetNewEndDateTime() const override;

    std::vector<int> GetUsedCategories() const override;
    std::vector<ICalendarItem> QueryCalendarItems(DateTime dayStartDate, DateTime dayEndDate,
                                                  const ViewSettings& viewSettings, bool liveTileFilter) const override;
    QUuid GetAccountIdForModelId(const UniqueModelID& id) const override;
    std::optional<ICalendarItem> GetCalendarItemFromExpanded(const UniqueModelID& id) const override;
    std::vector<ICalendarItem> SearchCalendarItems(const QString& queryText, const ViewSettings& viewSettings,
                                                   bool future, int maxResults) const override;
    QStringList GetSubjectSuggestions(const QString& searchText, int maxRows) const override;
    QStringList GetLocationSuggestions(const QString& searchText, int maxRows) const override;
};

} // namespace Brevant
