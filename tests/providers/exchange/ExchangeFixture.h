#pragma once

#include "providers/exchange/ExchangeAccountFactory.h"
#include "support/base/Testing.h"
#include "support/device/Device.h"
#include "support/exchange/ExchangeService.h"

namespace Brevant {

using testing::ElementsAre;
using testing::IsEmpty;

/// Tuesday 15 August 2023, two hours ahead of UTC, from before the device exists.
struct InAmsterdam : testing::Test
{
    ScopedClock Time{"Europe/Amsterdam", "2023-08-15 10:00"};
};

/// That device with one mailbox.
class ExchangeFixture : public InAmsterdam, public Device
{
protected:
    ExchangeService Service;

    void Connect() { Device::Connect(std::make_shared<ExchangeAccountFactory>(), Service.Credentials()); }

    /// Connects, synchronises, and forgets the requests.
    void Start()
    {
        Connect();
        Sync();
        Service.TakeRequests();
    }

    QStringList Shown() { return Agenda("2023-08-01", "2023-09-01").replaceInStrings("2023-08-", ""); }

    AccountSyncResult AccountResult(const AllSyncResults& results) { return results.AccountSyncResults.at(0); }

    /// A single appointment from 10:00 to 11:00 UTC on a day of August 2023, with more children if given.
    static QString Single(const QString& subject, int day, const QString& more = {})
    {
        return QString("<Subject>%1</Subject><Start>2023-08-%2T10:00:00Z</Start><End>2023-08-%2T11:00:00Z</End>"
                       "<IsAllDayEvent>false</IsAllDayEvent><CalendarItemType>Single</CalendarItemType>%3")
            .arg(subject)
            .arg(day, 2, 10, QChar('0'))
            .arg(more);
    }

    /// A meeting organised by someone else, with one required and one optional attendee.
    static QString Invitation(const QString& subject, int day, const QString& response = "NoResponseReceived")
    {
        return Single(subject, day,
                      QString("<IsMeeting>true</IsMeeting><MyResponseType>%1</MyResponseType>"
                              "<Organizer><Mailbox><Name>Bo</Name><EmailAddress>bo@example.org</EmailAddress></Mailbox>"
                              "</Organizer>"
                              "<RequiredAttendees><Attendee><Mailbox><Name>Ann</Name>"
                              "<EmailAddress>ann@example.org</EmailAddress></Mailbox></Attendee></RequiredAttendees>"
                              "<OptionalAttendees><Attendee><Mailbox><Name>Cy</Name>"
                              "<EmailAddress>cy@example.org</EmailAddress></Mailbox>"
                              "<ResponseType>Tentative</ResponseType></Attendee></OptionalAttendees>")
                          .arg(response));
    }
};

} // namespace Brevant
