/*
 * Answers the questions of the views without taking the sync lock or announcing anything. Single
 * items come from the account that owns them, while lists, searches and suggestions come from the
 * data managers, mostly under the model's `viewSettings_`. The managers are used unchecked, so
 * they must be set before the first read.
 */
#include "model/Model.h"

namespace Brevant {

std::optional<CalendarItemDetails> Model::GetCalendarItem(const UniqueModelID& id) const
{
    // The answer of a loaded account is final: if it does not know the item, the index is not
    // asked.
    if (const auto account = GetAccountForModelId(id))
        return account->GetCalendarItem(id);
    // Without an account, as for a task, the index entry is all there is to return.
    if (auto item = expandedDataManager_->GetCalendarItemFromExpanded(id))
        return std::move(*item);
    return std::nullopt;
}

std::optional<IAppointment> Model::GetAppointment(const UniqueModelID& id) const
{
    auto item = GetCalendarItem(id);
    // Birthdays and bare index entries are turned away here, so an appointment whose account is
    // not loaded gives none as well.
    if (!item || !std::holds_alternative<IAppointment>(*item))
        return std::nullopt;
    return std::get<IAppointment>(std::move(*item));
}

bool Model::IsFirstOccurrence(const IAppointment& occurrence) const
{
    const UniqueModelID seriesId = occurrence.UniqueModelID.GetSeriesId();
    // Throws when the series is unknown, since `FindAppointment` does.
    return FindAppointment(seriesId).Account->IsFirstOccurrence(seriesId, occurrence.StartDateTime);
}

std::vector<ICalendarItem> Model::GetCalendarItems(DateTime dayStartDate, DateTime dayEndDate) const
{
    return GetCalendarItems(dayStartDate, dayEndDate, viewSettings_, false);
}

std::vector<ICalendarItem> Model::GetCalendarItems(DateTime dayStartDate, DateTime dayEndDate,
                                                   const Brevant::ViewSettings& viewSettings, bool liveTileFilter) const
{
    return expandedDataManager_->QueryCalendarItems(dayStartDate, dayEndDate, viewSettings, liveTileFilter);
}

std::vector<ICalendarItem> Model::SearchCalendarItems(const QString& searchText, bool future, int maxResults) const
{
    return expandedDataManager_->SearchCalendarItems(searchText, viewSettings_, future, maxResults);
}

std::vector<IInviteData> Model::GetInvitesUnanswered() const
{
    return invitesDataManager_->GetUnanswered(viewSettings_);
}

int Model::GetInvitesUnansweredCount() const
{
    // Asked without the view settings, which `GetInvitesUnanswered` does pass, so do not take this
    // number for the length of that list.
    return invitesDataManager_->GetUnansweredCount();
}

std::vector<IInviteData> Model::GetInvitesDeclined() const
{
    return invitesDataManager_->GetDeclined(viewSettings_);
}

std::vector<int> Model::GetUsedCategories() const
{
    return expandedDataManager_->GetUsedCategories();
}

IExpansionRange Model::GetExpandedRange() const
{
    return expandedDataManager_->GetCurrentRange();
}

QStringList Model::GetSubjectSuggestions(const QString& searchText, int maxRows) const
{
    return expandedDataManager_->GetSubjectSuggestions(searchText, maxRows);
}

QStringList Model::GetLocationSuggestions(const QString& searchText, int maxRows) const
{
    return expandedDataManager_->GetLocationSuggestions(searchText, maxRows);
}

QString Model::GetAppointmentDebugData(const UniqueModelID& id) const
{
    return debugDataManager_->GetAppointmentDebugData(id);
}

QString Model::GetCalendarDebugData(const QUuid& calendarID) const
{
    return debugDataManager_->GetCalendarDebugData(calendarID);
}

// People from the preferred calendar's account come first, and the other accounts fill up what is
// left. Without a preferred account the result is empty, even if other accounts are loaded. The
// same person found in two accounts is listed twice.
std::vector<MeetingPerson> Model::SearchMeetingContacts(const QUuid& preferredCalendarID, const QString& searchText,
                                                        int maxResults, std::stop_token cancel) const
{
    const auto preferred = GetAccountForCalendar(preferredCalendarID);
    if (!preferred)
        return {};

    std::vector<MeetingPerson> people = preferred->SearchMeetingContacts(cancel, searchText, maxResults);
    for (const auto& account : CalendarAccounts()) {
        // With `maxResults` 10 and 7 people from the preferred account, a second account that
        // finds 5 adds 3; the accounts after it are then skipped without a search.
        if (account == preferred || std::ssize(people) >= maxResults)
            continue;
        for (MeetingPerson& person : account->SearchMeetingContacts(cancel, searchText, maxResults)) {
            if (std::ssize(people) < maxResults)
                people.push_back(std::move(person));
        }
    }
    return people;
}

} // namespace Brevant
