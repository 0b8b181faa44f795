#include "model/Model.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/errors/ReportedStep.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"

#include <algorithm>

namespace Brevant {
namespace {

/// A failure to expand is no failure of the edit or synchronisation that asked for it: it is reported and made up for
/// the next time.
bool TryToExpand(const char* caller, const char* logMessage, const std::function<void()>& expand)
{
    try {
        expand();
        return true;
    } catch (const std::exception& error) {
        GlobalExceptionHandler::LogExceptionInfo(error, caller);
        Logger::LogError(logMessage, error);
        return false;
    }
}

} // namespace

Model::Model()
    : ModelBase("Model", MutexLockType::Synchronisation),
      viewSettings_(ApplicationSettings::Instance().ExcludedCategories())
{
}

void Model::Init(std::shared_ptr<IExpandedDataManager> expandedDataManager,
                 std::shared_ptr<IInvitesDataManager> invitesDataManager,
                 std::shared_ptr<IDebugDataManager> debugDataManager)
{
    expandedDataManager_ = std::move(expandedDataManager);
    invitesDataManager_ = std::move(invitesDataManager);
    debugDataManager_ = std::move(debugDataManager);
}

std::vector<std::shared_ptr<ICalendarAccount>> Model::CalendarAccounts() const
{
    std::vector<std::shared_ptr<ICalendarAccount>> result;
    for (const auto& account : Accounts()) {
        if (auto calendarAccount = std::dynamic_pointer_cast<ICalendarAccount>(account))
            result.push_back(std::move(calendarAccount));
    }
    return result;
}

std::shared_ptr<ICalendarAccount> Model::GetAccount(const QUuid& accountID) const
{
    return std::dynamic_pointer_cast<ICalendarAccount>(FindAccount(accountID));
}

std::shared_ptr<ICalendarAccount> Model::GetAccountForCalendar(const QUuid& calendarID) const
{
    for (const auto& account : CalendarAccounts()) {
        if (std::ranges::count(account->GetCalendars(), calendarID, &ICalendar::CalendarID) > 0)
            return account;
    }
    return nullptr;
}

std::shared_ptr<ICalendarAccount> Model::GetAccountForModelId(const UniqueModelID& id) const
{
    return GetAccount(expandedDataManager_->GetAccountIdForModelId(id));
}

void Model::AddNewAccount(const std::shared_ptr<ICalendarAccount>& account)
{
    const std::scoped_lock lock(addAccountLock_);
    for (const auto& loaded : Accounts()) {
        if (loaded->AccountType() == account->AccountType() &&
            loaded->ProviderAccountID() == account->ProviderAccountID())
            throw Exception(Localizer::GetString("AccountExists"));
    }
    AppendAccount(account);
}

void Model::OnModelUpdated(const UpdateRange& updateRange)
{
    ModelUpdated.Raise(updateRange);
}

std::shared_ptr<IAccount> Model::ChooseAccountToSync(const SyncParam& syncParam) const
{
    if (syncParam.CalendarToSync)
        return GetAccountForCalendar(syncParam.CalendarToSync->CalendarID);
    return syncParam.AccountToSync;
}

void Model::MaintainDerivedData(AllSyncResults& results)
{
    const std::scoped_lock lock(expansionLock_);
    TryToExpand("ExecuteSync", "Fout bij expanden", [&] {
        if (UpdateExpansionRange(expandedDataManager_->GetNewEndDateTime()))
            results.UpdateRange = UpdateRange::All();
    });
    // A series that repeats within a day keeps the occurrences nearest today, which move on with the days. A new
    // profile has none yet when its first synchronisation begins here.
    Setting<DateTime>& renewed = ApplicationSettings::Instance().SeriesWithinADayRenewed;
    const DateTime today = Clock::Today();
    if (renewed() < today) {
        bool complete = true;
        for (const auto& account : CalendarAccounts()) {
            complete &= TryToExpand("RenewSeriesWithinADay", "Renewing the series within a day failed", [&] {
                if (account->RenewSeriesWithinADay())
                    results.UpdateRange = UpdateRange::All();
            });
        }
        if (complete)
            renewed.Set(today);
    }
}

void Model::TellOfDerivedData(AllSyncResults& results)
{
    // Whatever wrote the rows that a bound cut, a receive, a renewal, a window grown by an edit or a calendar shown
    // since: each version of a series is named once.
    for (const auto& account : CalendarAccounts())
        TryToExpand("TellSeriesCut", "Telling of the series cut failed", [&] { account->TellSeriesCut(results); });
}

bool Model::FollowNewDay(std::stop_token cancel)
{
    AllSyncResults results;
    RunSyncLockCode(
        [&] {
            MaintainDerivedData(results);
            TellOfDerivedData(results);
        },
        std::nullopt, cancel);
    if (!results.Messages.empty())
        RunReported("FollowNewDay", [&] { NewDayMessages.Raise(results); });
    if (results.UpdateRange.IsNone())
        return false;
    OnModelUpdated(results.UpdateRange);
    return true;
}

UpdateRange Model::SaveAndAnnounce(DateTime appointmentEnd, const std::function<UpdateRange()>& save)
{
    UpdateRange range;
    bool windowGrew = false;
    {
        const std::scoped_lock lock(expansionLock_);
        range = save();
        TryToExpand("SaveAndAnnounce", "Fout bij expanden",
                    [&] { windowGrew = UpdateExpansionRange(appointmentEnd.Date().AddDays(1)); });
    }
    OnModelUpdated(windowGrew ? UpdateRange::All() : range);
    return range;
}

bool Model::UpdateExpansionRange(DateTime newEndDateTime)
{
    const DateTime oldEnd = expandedDataManager_->GetCurrentRange().ExpandedEndDateTime;
    if (newEndDateTime <= oldEnd)
        return false;

    bool complete = true;
    for (const auto& account : CalendarAccounts()) {
        complete &= TryToExpand("UpdateExpansionRange", "Fout bij expanden van account",
                                [&] { account->UpdateExpandedData(oldEnd, newEndDateTime); });
    }
    // While an account lacks its share of the slice the end stays put, so that the slice is tried again. Each has
    // made its series within a day anew with it.
    if (complete) {
        expandedDataManager_->UpdateEndDateTime(newEndDateTime);
        ApplicationSettings::Instance().SeriesWithinADayRenewed.Set(Clock::Today());
    }
    return true;
}

void Model::UpdateExpandedStartDateTime(DateTime newStartDateTime)
{
    if (newStartDateTime < GetExpandedRange().ExpandedStartDateTime)
        expandedDataManager_->UpdateStartDateTime(newStartDateTime);
}

} // namespace Brevant
