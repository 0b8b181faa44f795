#pragma once

#include "accounts/calendar/AccountProviderBase.h"
#include "providers/exchange/ExchangeClient.h"

namespace Brevant::Exchange {

class CachedExchangeAppointment;

/// The calendars of a mailbox on an Exchange server, through its web service. Every hook makes its own client.
class ExchangeAccount final : public AccountProviderBase
{
public:
    /// The provider's id of the mailbox's own calendar folder.
    static constexpr auto DefaultCalendarID = "DefaultCalendarID";

    ExchangeAccount();

    Brevant::AccountType AccountType() const override { return AccountType::Exchange; }

    /// The properties asked for whenever an item is fetched.
    const std::vector<Ews::PathToUnindexedFieldType> DefaultRequestedProperties;

    /// The pages of a calendar's changes that one pass asks for at most, for a server that never says that it has
    /// listed the last. By default as many as the largest folder of a mailbox fills.
    int MaxPagesPerPass;

    std::vector<MeetingPerson> SearchMeetingContacts(std::stop_token cancel, const QString& searchText,
                                                     int maxResults) override;

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;

    std::unique_ptr<CachedAppointment> NewAppointment() const override;
    CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const override;
    void CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const override;

    ProviderCalendarList GetProviderCalendarList() override;
    void SyncReceiveCalendarFromProvider(CalendarReceiver& receiver) override;

    ProviderItem SyncSendAppointmentAddToProvider(CachedAppointment& appointment) override;
    ProviderItem SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment) override;
    void SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment) override;
    void SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                       const CachedAppointmentOccurrenceFields& occurrence) override;
    void SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment& series,
                                                         const CachedAppointmentOccurrenceFields& occurrence) override;

    void SubscribeCalendarNotificationsProvider(CachedCalendar& calendar) override;

    ExchangeClient GetExchangeServiceClient() const;
    static Ews::TargetFolderIdType GetCalendarExchangeID(const ICalendar& calendar);

    /// The full items, in batches. Single appointments that ended before the history window are left out unless
    /// asked for; their ids go to `droppedAsHistoric`.
    std::vector<Ews::CalendarItemType> GetCompleteCalendarItemContent(const ExchangeClient& client,
                                                                      const std::vector<Ews::CalendarItemType>& items,
                                                                      QStringList* droppedAsHistoric = nullptr) const;
    std::vector<Ews::CalendarItemType> GetModifiedOccurences(const std::vector<Ews::OccurrenceInfoType>& infos,
                                                             const ExchangeClient& client) const;

    Ews::UpdateItemType CreateUpdateItem(const ICalendar& calendar, const Ews::BaseItemId& itemId,
                                         const CachedAppointmentFields& fields,
                                         const Ews::CalendarItemType& stored) const;
    /// True when a decline was sent, which leaves nothing else to send.
    bool SendMeetingResponse(const ExchangeClient& client, const Ews::BaseItemId& itemId,
                             const CachedAppointmentFields& fields) const;
    Ews::ItemIdType GetItemId(const ExchangeClient& client, const Ews::BaseItemId& itemId) const;
    /// False when the server no longer knows the item.
    bool DeleteItem(const ExchangeClient& client, const Ews::BaseItemId& itemId) const;
    /// Throws, with a text for the user, when the series has no occurrence at that start; the report names `caller`.
    Ews::OccurrenceItemIdType OccurrenceId(const CachedExchangeAppointment& series, DateTime originalStart,
                                           const char* caller) const;
};

} // namespace Brevant::Exchange
