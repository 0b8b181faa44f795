#include "store/managers/ExpandedDataManager.h"

#include "common/settings/ApplicationSettings.h"
#include "common/settings/ViewSettings.h"
#include "common/time/Clock.h"
#include "store/Transaction.h"

namespace Brevant {
namespace {

constexpr int kMonthsAhead = 25;

IExpansionRange ToRange(const CIExpandedSettingsEntity& window)
{
    return {window.ExpandedStartDateTime.WithKind(DateTimeKind::Local),
            window.ExpandedEndDateTime.WithKind(DateTimeKind::Local)};
}

IExpansionRange MoveEdge(const char* caller, DateTime CIExpandedSettingsEntity::*edge, DateTime value)
{
    UnitOfWork store(caller);
    Transaction transaction(store);
    CIExpandedSettingsEntity window = store.CIExpandedSettings.Get();
    window.*edge = value;
    store.CIExpandedSettings.Update(window);
    transaction.Commit();
    return ToRange(window);
}

std::vector<RsvpType> ShownAnswers()
{
    std::vector<RsvpType> answers{RsvpType::None, RsvpType::Tentative, RsvpType::Accept};
    if (ApplicationSettings::Instance().ShowUnansweredInvites())
        answers.push_back(RsvpType::NotReplied);
    return answers;
}

} // namespace

IExpansionRange ExpandedDataManager::GetCurrentRange() const
{
    return ToRange(UnitOfWork("GetCurrentRange").CIExpandedSettings.Get());
}

IExpansionRange ExpandedDataManager::UpdateStartDateTime(DateTime expandedStartDateTime)
{
    return MoveEdge("UpdateStartDateTime", &CIExpandedSettingsEntity::ExpandedStartDateTime, expandedStartDateTime);
}

IExpansionRange ExpandedDataManager::UpdateEndDateTime(DateTime expandedEndDateTime)
{
    return MoveEdge("UpdateEndDateTime", &CIExpandedSettingsEntity::ExpandedEndDateTime, expandedEndDateTime);
}

DateTime ExpandedDataManager::GetNewEndDateTime() const
{
    const DateTime current = GetCurrentRange().ExpandedEndDateTime;
    const DateTime wanted = Clock::Today().AddMonths(kMonthsAhead);
    return wanted > current.AddMonths(1) ? wanted : current;
}

std::vector<int> ExpandedDataManager::GetUsedCategories() const
{
    return UnitOfWork("GetUsedCategories").CIExpanded.GetUsedCategories();
}

std::vector<ICalendarItem> ExpandedDataManager::QueryCalendarItems(DateTime dayStartDate, DateTime dayEndDate,
                                                                   const ViewSettings& viewSettings,
                                                                   bool liveTileFilter) const
{
    const UnitOfWork store("QueryCalendarItems");
    return store.CIExpanded.Query(dayStartDate, dayEndDate, viewSettings.ExcludedCategories(), ShownAnswers(),
                                  liveTileFilter);
}

QUuid ExpandedDataManager::GetAccountIdForModelId(const UniqueModelID& id) const
{
    const UnitOfWork store("GetAccountIdForModelId");
    if (const auto appointment = store.AppointmentItems.Find(id.ID))
        return appointment->AccountID;
    if (const auto contact = store.ContactItems.Find(id.ID))
        return contact->AccountID;
    return {};
}

std::optional<ICalendarItem> ExpandedDataManager::GetCalendarItemFromExpanded(const UniqueModelID& id) const
{
    return UnitOfWork("GetCalendarItemFromExpanded").CIExpanded.GetByUniqueModelID(id);
}

std::vector<ICalendarItem> ExpandedDataManager::SearchCalendarItems(const QString& queryText,
                                                                    const ViewSettings& viewSettings, bool future,
                                                                    int maxResults) const
{
    const UnitOfWork store("SearchCalendarItems");
    return store.CIExpanded.Search(queryText, viewSettings.ExcludedCategories(), future, maxResults);
}

QStringList ExpandedDataManager::GetSubjectSuggestions(const QString& searchText, int maxRows) const
{
    return UnitOfWork("GetSubjectSuggestions").CIExpanded.GetSubjectSuggestions(searchText, maxRows);
}

QStringList ExpandedDataManager::GetLocationSuggestions(const QString& searchText, int maxRows) const
{
    return UnitOfWork("GetLocationSuggestions").CIExpanded.GetLocationSuggestions(searchText, maxRows);
}

} // namespace Brevant
