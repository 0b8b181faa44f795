#pragma once

#include "accounts/calendar/AccountProviderBase.h"
#include "accounts/calendar/ChangeEndedException.h"
#include "dav/CalDavServer.h"
#include "providers/caldav/CalDavKind.h"
#include "providers/caldav/CaldavAccountOptions.h"

namespace Brevant::Dav {
struct DavAccountRequestException;
}

namespace Brevant {

/// An account at a CalDAV server of any kind, with the birthdays of its first address book where the kind has one.
class CalDavAccount final : public AccountProviderBase
{
public:
    explicit CalDavAccount(const CalDavKind& kind);

    Brevant::AccountType AccountType() const override { return kind_.AccountType; }

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;
    void EndOperation() noexcept override { server_.reset(); }
    std::optional<int> BackgroundSyncIntervalInMinutes() const override;

    std::unique_ptr<CachedAppointment> NewAppointment() const override;
    CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const override;
    IContact MapContact(const ProviderItem& contact) const override;
    void CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const override;

    ProviderCalendarList GetProviderCalendarList() override;
    void SyncReceiveCalendarFromProvider(CalendarReceiver& receiver) override;
    void SyncReceiveContactsFromProvider(ContactReceiver& receiver) override;

    ProviderItem SyncSendAppointmentAddToProvider(CachedAppointment& appointment) override;
    ProviderItem SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment) override;
    void SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment) override;
    void SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                       const CachedAppointmentOccurrenceFields& occurrence) override;
    void SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment& series,
                                                         const CachedAppointmentOccurrenceFields& occurrence) override;

    CaldavAccountOptions Options() const;
    std::shared_ptr<Dav::DavConnection> GetDavConnection(const QUrl& url,
                                                         const Brevant::AccountSecurityInfo& securityInfo);
    const Dav::CalDavServerCalendar& CollectionOf(const CachedCalendar& calendar);

    bool MayHoldUnansweredAdditions() const override { return true; }
    bool SendsConditionally() const override { return true; }

    void ProcessEvent(CalendarReceiver& receiver, Dav::EventAndModifications resource,
                      const QUuid& refusedAddition = {}) const;
    /// Of an event that is the server's copy of an addition of this calendar, written under its model id: whether that
    /// addition is still on its way, or else, in `refused`, its id where it was refused.
    bool IsStillBeingAdded(const ICal::Event& event, const CachedCalendar& calendar, QUuid& refused) const;

    /// Makes the edit again on the server's copy; none when it no longer applies there.
    using Rebase = std::function<std::optional<Dav::EventAndModifications>(Dav::EventAndModifications server)>;
    void WriteBack(CachedAppointment& appointment, Dav::EventAndModifications resource, const Rebase& rebase,
                   ChangeEndedException::Cause whenNoLongerApplies);
    void ReadWhatWasWritten(const Dav::CalDavServerCalendar& collection, Dav::EventAndModifications& resource) const;
    bool IsAsKnown(const CachedAppointment& appointment, const Dav::EventAndModifications& server) const;
    std::optional<Dav::EventAndModifications> Fetch(const Dav::CalDavServerCalendar& collection,
                                                    const QString& href) const;
    void MeetOnlyAConflict(const Dav::DavAccountRequestException& error, const CachedAppointment& appointment,
                           int attempt);
    [[noreturn]] void EndRefusedChange(const CachedAppointment& appointment);

    const CalDavKind& kind_;
    /// Made by the account check, which opens every operation.
    std::optional<Dav::CalDavServer> server_;
};

} // namespace Brevant
