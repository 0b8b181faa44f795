#pragma once

#include "accounts/calendar/AccountProviderBase.h"
#include "providers/microsoft/rest/MicrosoftApi.h"

namespace Brevant::Microsoft {

/// The calendars and contacts of a Microsoft account.
class MicrosoftAccount final : public AccountProviderBase
{
public:
    explicit MicrosoftAccount(const Dialect& dialect);

    Brevant::AccountType AccountType() const override { return dialect_.AccountType; }

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;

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

    int SubscriptionRenewalDays() const override { return 1; }
    void SubscribeCalendarNotificationsProvider(CachedCalendar& calendar) override;

    /// Reads the changes since the cursor, or without one the whole window. Returns the next cursor.
    QString ReceiveEvents(CalendarReceiver& receiver, const QString& cursor);
    void ReceiveGraphCalendar(CalendarReceiver& receiver);
    MicrosoftApi Api() { return Api(AccountSecurityInfo()); }
    MicrosoftApi Api(const Brevant::AccountSecurityInfo& securityInfo);

    const Dialect& dialect_;
};

} // namespace Brevant::Microsoft
