#pragma once

#include "accounts/calendar/AccountProviderBase.h"
#include "accounts/web/RelaySubscription.h"
#include "providers/google/rest/GoogleApi.h"

namespace Brevant::Google {

/// The calendars and contacts of a Google account.
class GoogleAccount final : public AccountProviderBase
{
public:
    GoogleAccount();

    Brevant::AccountType AccountType() const override { return Brevant::AccountType::GMail; }

    /// Adds a calendar that the user may see to the user's list.
    void InsertCalendar(const QString& calendarID);

    /// The one occurrence of a series that has that start in the unchanged series; none, reported, when the service
    /// gives none or more than one.
    static std::optional<Event> GetEventInstance(const GoogleApi& googleApi, const QString& calendarId,
                                                 const QString& eventId, DateTime originalStartDateTime,
                                                 bool originalIsAllDay);

    /// "dd-MM-yyyyTHH:mm:ss", for the times in error reports.
    static constexpr auto FormatDebugDateTime = "dd-MM-yyyyTHH:mm:ss";

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;

    std::unique_ptr<CachedAppointment> NewAppointment() const override;
    CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const override;
    bool HasChanged(const ProviderItem& storedCalendar, const ProviderItem& listedCalendar) const override;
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

    void SubscribeCalendarNotificationsProvider(CachedCalendar& calendar) override;

    GoogleApi Api() { return Api(AccountSecurityInfo()); }
    GoogleApi Api(const Brevant::AccountSecurityInfo& securityInfo);
};

/// Whether the user may change the events of the calendar.
bool IsWritable(const Calendar* calendar);

/// Opens the calendar's push channel for the month of that time, and returns the start of the next month in UTC. The
/// channel lives until then. One that is open already counts as opened.
DateTime SubscripeAtGoogleForMonth(const GoogleApi& api, const CachedCalendar& cachedCalendar,
                                   DateTime utcSubscriptionMonth, const RelaySubscription& subscription);

} // namespace Brevant::Google
