#pragma once

#include "common/logging/TimeoutLogger.h"
#include "model/Model.h"

#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>

namespace Brevant {

class AppSignal;

/// A calendar with the account that holds it.
struct CalendarView
{
    std::shared_ptr<ICalendarAccount> Account;
    ICalendar Calendar;
};

/// The controller of one process. It owns the model, runs and cancels synchronisations, follows every change with the
/// synchronisation that sends it, and keeps the tile, the reminders and the badge current.
///
/// Any thread may call it. A member blocks unless it says otherwise, so screens call through `OnWorker`. Reads, and
/// calendar settings that need no follow-up, are the model's: use `GetModel`.
class BrevantApplication
{
public:
    /// Applies the settings and, in the foreground, counts the start and creates the database.
    static void Init(TimeoutLogger& launchMessages, bool isBackgroundTask);
    static BrevantApplication& Instance();
    static bool HasInstance();
    /// Cancels what is running and ends the instance. Gives up, leaving it to the end of the process, when the
    /// workers have not stopped after a few seconds.
    static void Shutdown();

    ~BrevantApplication();

    Model& GetModel() { return model_; }

    // Start-up

    /// An account that cannot be loaded is reported and left out.
    void LoadAccounts();
    /// Tells the notification relay, if there is one, where to reach this installation.
    void RegisterDevice();
    /// Starts the agent, and registers or removes the background tasks as the interval settings ask.
    void RegisterSyncTask();
    /// Whether the application may run in the background: false when its agent cannot be started, or cannot be set to
    /// start at log-in. Starts the agent and writes its autostart entry, which takes a moment; the answer is reported.
    std::optional<bool> AskLockscreenAccess();

    // Synchronisation

    /// Raised in the foreground process, on the synchronising thread.
    Event<AllSyncResults> SyncFinished;

    /// Queues a synchronisation, unless the same one is waiting already. Does not block.
    void StartSync(SyncParam syncParam);
    std::optional<AllSyncResults> Sync(SyncParam syncParam);
    /// Stops synchronising and scheduling until `ResetCancel`; true when that interrupted a synchronisation.
    bool CancelAllOperations();
    /// Neither of these blocks. `Resume` makes the views read everything again.
    void ResetCancel();
    void Resume();

    /// On a new day, makes anew on a worker what moves on with the days (`Model::FollowNewDay`), and then the
    /// reminders and the tile if that changed anything. Does not block.
    void FollowNewDay();

    /// These two report their errors instead of throwing.
    void UpdateBadges();
    void UpdateScheduling();

    // Appointments. A change is stored before the call returns, and sent afterwards. AppointmentDrafts.h makes new
    // appointments and copies.

    /// Adds an appointment whose id is null to its calendar, or else updates it. Returns its id.
    UniqueModelID SaveAppointment(const IAppointment& appointment);
    UniqueModelID SaveNewAppointment(const IAppointmentFields& fields, const ICalendar& calendar);
    void SaveExistingAppointment(const IAppointmentFields& fields, const UniqueModelID& id, const ICalendar& calendar);
    void MoveAppointment(const IAppointment& appointment, bool isWholeDay, DateTime start);
    /// False when it could not be deleted, as when it is gone already; the error has then been reported.
    bool DeleteAppointment(const IAppointment& appointment);
    /// Drops this occurrence and all later ones.
    void EndSeries(const IAppointment& firstOccurrenceToDelete);
    void SetAppointmentStatus(const UniqueModelID& id, RsvpType response);

    QStringList GetSubjectSuggestions(const QString& text);
    QStringList GetLocationSuggestions(const QString& text);

    // Accounts and calendars

    std::vector<CalendarView> GetCalendars();
    /// The calendars that are shown and take new appointments.
    std::vector<CalendarView> GetAddNewCalendars();
    void AddNewAccount(const std::shared_ptr<ICalendarAccount>& account);
    void RemoveAccount(const std::shared_ptr<ICalendarAccount>& account);
    /// Keeps so many months of the past, and reads everything again to get them.
    void SetHistory(int months);

private:
    explicit BrevantApplication(bool isBackgroundTask);

    std::stop_token CancellationToken();
    std::optional<SyncParam> TakeQueuedSync();
    void RunQueuedSyncs();
    void OnSyncFinished(const AllSyncResults& results);
    void FollowUpChange(const ICalendar& calendar);

    Model model_;
    AsyncLock schedulingLock_;

    std::mutex mutex_;
    std::stop_source cancellation_;
    std::deque<SyncParam> queuedSyncs_;
    bool isRunningQueue_ = false;

    std::unique_ptr<AppSignal> appSignal_;
    EventSubscription signalSubscription_;
    EventSubscription syncSubscription_;
};

} // namespace Brevant
