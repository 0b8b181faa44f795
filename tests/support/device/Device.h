#pragma once

#include "model/Model.h"
#include "model/accounts/IAccountFactory.h"
#include "support/base/TemporaryHome.h"

#include <QStringList>

namespace Brevant {

/// An installation with one calendar account and no window: the real model on a real database, for testing a provider
/// as the user meets it.
class Device
{
public:
    Device();

    TemporaryHome Home;

    Model& GetModel() { return *model_; }
    ICalendarAccount& Account() { return *model_->CalendarAccounts().at(0); }

    void Connect(std::shared_ptr<IAccountFactory> factory, const AccountSecurityInfo& securityInfo,
                 const IAccountOptions& options = {});
    /// Loads the account anew from the database.
    void Restart();

    /// One refresh by the user. `Sync` also expects it to succeed.
    AllSyncResults TrySync();
    AllSyncResults Sync();

    /// What the views show between two times in the form of `At`, as sorted lines of "yyyy-MM-dd HH:mm subject".
    QStringList Agenda(const char* from, const char* to);
    /// The appointment or occurrence that starts then. Throws when there is none.
    IAppointment StartingAt(const char* start);
    /// The same, or for an occurrence its series.
    IAppointment SeriesAt(const char* start);

    /// Into the first calendar.
    UniqueModelID Add(const IAppointmentFields& fields);
    void Save(const IAppointment& appointment);

private:
    void NewModel();

    std::shared_ptr<IAccountFactory> factory_;
    std::unique_ptr<Model> model_;
};

/// "added,updated,deleted"
QString CountsOf(const SyncResult& result);
QStringList ErrorsOf(const SyncResult& result);

} // namespace Brevant
