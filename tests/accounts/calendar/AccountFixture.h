#pragma once

#include "accounts/StoreFixture.h"
#include "support/memory/MemoryAccount.h"

namespace Brevant {

/// A stored account of an in-memory service with the one calendar "Home".
class AccountFixture : public StoreFixture
{
protected:
    AccountFixture()
    {
        Account->Init();
        Requests.Take();
    }

    AccountSyncResult Sync(SyncReason reason = SyncReason::UserRefresh)
    {
        return Account->Sync(Cancel.get_token(), SyncParam(reason));
    }

    /// Synchronises, expecting no error, and gives what was sent.
    QStringList Sent()
    {
        Requests.Take();
        EXPECT_THAT(ErrorsOf(Sync()), IsEmpty());
        return Requests.TakeWrites();
    }

    UniqueModelID Add(const IAppointmentFields& fields)
    {
        UniqueModelID id;
        Account->AddAppointment(Account->GetCalendars().front(), fields, id);
        return id;
    }

    /// Puts the event on the service and synchronises.
    UniqueModelID Receive(const MemoryEvent& event)
    {
        const QString providerID = Service->Put(event).Id;
        Sync();
        const QUuid calendarID = Account->GetCalendars().front().CalendarID;
        return {UnitOfWork("Test")
                    .AppointmentItems.GetByProviderID(Account->AccountID(), calendarID, providerID)
                    .value()
                    .AppointmentItemID};
    }

    IAppointment Get(const UniqueModelID& id) const
    {
        return std::get<IAppointment>(Account->GetCalendarItem(id).value());
    }

    void Rename(const UniqueModelID& id, const QString& subject)
    {
        IAppointment appointment = Get(id);
        appointment.Subject = subject;
        Account->UpdateAppointment(id, appointment);
    }

    /// Another object for the same stored account, as after a restart or in another process.
    std::shared_ptr<ICalendarAccount> Reload() const
    {
        return std::static_pointer_cast<ICalendarAccount>(Factory.Load(Account->AccountID()));
    }

    static UniqueModelID Occurrence(const UniqueModelID& series, const char* start) { return {series.ID, At(start)}; }

    /// Monday to Wednesday from 18 March at 9:00.
    static IAppointmentFields ThreeDays()
    {
        return Series("Class", "2024-03-18 09:00", RecurrencePatternDaily(1, {{.ByNumber = 3}}));
    }

    std::shared_ptr<MemoryService> Service = std::make_shared<MemoryService>();
    RequestLog& Requests = Service->Requests;
    MemoryAccountFactory Factory{Service};
    std::shared_ptr<ICalendarAccount> Account = Factory.Connect();
    std::stop_source Cancel;
};

} // namespace Brevant
