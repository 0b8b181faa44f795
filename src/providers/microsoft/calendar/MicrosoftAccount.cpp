#include "providers/microsoft/calendar/MicrosoftAccount.h"

#include "common/time/DateTimeExtensions.h"
#include "providers/microsoft/calendar/EventReceiver.h"
#include "providers/microsoft/calendar/EventSender.h"
#include "providers/microsoft/calendar/Subscriptions.h"
#include "providers/microsoft/records/Calendar.h"
#include "providers/microsoft/records/Contact.h"
#include "providers/microsoft/rest/ChangeReader.h"

namespace Brevant::Microsoft {
namespace {

/// Stored rows carry it, misspelling and all.
constexpr auto kAppointmentDbDataName = "AppoinmentDbDataOfcachedMicrosoftCalendarCalendarCachedMicrosoftAppointment"
                                        "EventCachedMicrosoftContactsCachedMicrosoftContactContact";

constexpr auto kEventSelection =
    "&$select=id,changeKey,categories,createdDateTime,lastModifiedDateTime,subject,bodyPreview,body,importance,start,"
    "end,reminderMinutesBeforeStart,isReminderOn,location,responseStatus,showAs,isAllDay,isCancelled,isOrganizer,"
    "responseRequested,type,seriesMasterId,attendees,recurrence,originalEndTimeZone,originalStartTimeZone,"
    "originalStart,organizer,iCalUId,webLink,onlineMeeting";

/// Mail programs store a birthday without a year in this year or an earlier one.
constexpr int kUnknownBirthYear = 1904;

/// The day of birth is the one in UTC.
DateTime ParseBirthday(const QString& text)
{
    const auto birth = DateTime::TryParseIso(text);
    if (!birth)
        throw FormatException("The service sent a birthday that is no date.");
    return birth->Kind() == DateTimeKind::Local ? birth->ToUniversalTime() : *birth;
}

/// A contact serves for its birthday, or as someone to invite.
bool IsUseful(const Dialect& dialect, const Contact& contact)
{
    const auto& addresses = contact.EmailAddresses;
    return !contact.Birthday.isEmpty() ||
           (addresses && (!addresses->empty() || dialect.KeepsContactsWithEmptyAddressList));
}

} // namespace

MicrosoftAccount::MicrosoftAccount(const Dialect& dialect)
    : AccountProviderBase({kAppointmentDbDataName, ProviderItemType::Of<Calendar>(), ProviderItemType::Of<Event>(),
                           ProviderItemType::Of<Contact>()}),
      dialect_(dialect)
{
}

MicrosoftApi MicrosoftAccount::Api(const Brevant::AccountSecurityInfo& securityInfo)
{
    return {dialect_, CancellationToken(), TokenSource(dialect_.CalendarSignIn(), securityInfo)};
}

ProviderAccountInfo MicrosoftAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    return Api(securityInfo).GetAccountInfo();
}

std::unique_ptr<CachedAppointment> MicrosoftAccount::NewAppointment() const
{
    return std::make_unique<CachedMicrosoftAppointment>(dialect_);
}

CalendarFeatures MicrosoftAccount::GetCalendarFeatures(const ProviderItem& calendar) const
{
    using enum AppointmentSupportedType;
    return {.IsAddAllowed = calendar && calendar.As<Calendar>().CanEdit.value_or(dialect_.CanEditByDefault),
            .Supported = Edit | Delete | Subject | StartEndDateTime | WholeDay | CategoryColor | RecurrencePattern |
                         Location | Reminder | Description | RecurrencePatternMultipleYears | Invitees | Respond |
                         MeetingUrl | Emoji};
}

IContact MicrosoftAccount::MapContact(const ProviderItem& contact) const
{
    const auto& record = contact.As<Contact>();
    IContact mapped{.DisplayName = record.DisplayName, .HasBirthDate = !record.Birthday.isEmpty()};
    if (mapped.HasBirthDate) {
        const DateTime birth = ParseBirthday(record.Birthday);
        mapped.BirthDateMonth = birth.Month();
        mapped.BirthDateDay = birth.Day();
        if (birth.Year() > kUnknownBirthYear)
            mapped.BirthDateYear = birth.Year();
    }
    if (record.EmailAddresses && !record.EmailAddresses->empty())
        mapped.EmailAddress = record.EmailAddresses->front().Address;
    return mapped;
}

void MicrosoftAccount::CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const
{
    SetRecurrenceInfoExactDate(recurrenceInfo, true);
}

ProviderCalendarList MicrosoftAccount::GetProviderCalendarList()
{
    const MicrosoftApi api = Api();
    ProviderCalendarList list;
    // A long list comes in pages; the first page taken for all would delete the calendars of the others.
    for (auto page = api.GetData<Collection<Calendar>>("/me/calendars?$top=100");;
         page = api.ExecuteGetLink<Collection<Calendar>>(page.NextLink)) {
        for (const Calendar& calendar : page.Value)
            list.push_back({calendar.Id, calendar.Name, {}, calendar, GetCalendarCategoryIDFromName(calendar.Name)});
        if (page.NextLink.isEmpty())
            return list;
    }
}

void MicrosoftAccount::SyncReceiveCalendarFromProvider(CalendarReceiver& receiver)
{
    if (dialect_.IsGraph())
        ReceiveGraphCalendar(receiver);
    else
        receiver.Calendar().SyncState = ReceiveEvents(receiver, receiver.Calendar().SyncState);
}

/// A delta link covers only the window of the full read that gave it, so that window's end is stored with it.
void MicrosoftAccount::ReceiveGraphCalendar(CalendarReceiver& receiver)
{
    const QString separator = "||";
    QString& state = receiver.Calendar().SyncState;
    const QString windowEnd = ToUtcString(receiver.ExpansionRange().ExpandedEndDateTime);

    QString link = state.section(separator, 0, 0);
    if (!link.isEmpty() && state.section(separator, 1, 1) != windowEnd) {
        // Only the old link tells what was deleted since.
        ReceiveEvents(receiver, link);
        link.clear();
    }
    state = ReceiveEvents(receiver, link) + separator + windowEnd;
}

QString MicrosoftAccount::ReceiveEvents(CalendarReceiver& receiver, const QString& cursor)
{
    const CachedCalendar& calendar = receiver.Calendar();
    const auto [start, end] = receiver.ExpansionRange();
    const MicrosoftApi api = Api();
    ChangeReader reader(api, receiver, dialect_.Events,
                        {api.EscapeId(calendar.ProviderCalendarID), ToUtcString(start), ToUtcString(end)},
                        kEventSelection);
    EventReceiver events(receiver);
    const QString nextCursor = reader.Read<Event>(cursor, [&](std::vector<Event> page) {
        LogSync(QString("Response change count: %1").arg(page.size()), calendar.Name);
        events.ReceivePage(std::move(page));
    });
    if (const auto listed = reader.GetListingAfterRestart())
        receiver.DeleteAllExcept(*listed, start);
    return nextCursor;
}

void MicrosoftAccount::SyncReceiveContactsFromProvider(ContactReceiver& receiver)
{
    const MicrosoftApi api = Api();
    QString& cursor = receiver.LastContactsSyncState;
    ChangeReader reader(api, receiver, dialect_.Contacts);
    cursor = reader.Read<Contact>(cursor, [&](std::vector<Contact> page) {
        LogSync(QString("Contacts Sync Response change count: %1").arg(page.size()));
        for (Contact& contact : page) {
            if (!contact.IsDeleted() && IsUseful(dialect_, contact))
                receiver.SyncReceiveContactCreateOrUpdate(std::move(contact));
            else
                receiver.SyncReceiveContactDelete(contact.Id);
        }
    });
    if (const auto listed = reader.GetListingAfterRestart())
        receiver.DeleteAllExcept(*listed);
}

ProviderItem MicrosoftAccount::SyncSendAppointmentAddToProvider(CachedAppointment& appointment)
{
    return EventSender(Api(), appointment).Add();
}

ProviderItem MicrosoftAccount::SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment)
{
    return EventSender(Api(), appointment).Update();
}

void MicrosoftAccount::SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment)
{
    EventSender(Api(), appointment).Delete();
}

void MicrosoftAccount::SyncSendAppointmentOccurrenceUpdateToProvider(
    CachedAppointment& series, const CachedAppointmentOccurrenceFields& occurrence)
{
    EventSender(Api(), series).UpdateOccurrence(occurrence);
}

void MicrosoftAccount::SyncSendAppointmentOccurrenceDeleteFromProvider(
    CachedAppointment& series, const CachedAppointmentOccurrenceFields& occurrence)
{
    EventSender(Api(), series).DeleteOccurrence(occurrence);
}

void MicrosoftAccount::SubscribeCalendarNotificationsProvider(CachedCalendar& calendar)
{
    const auto relay = RelaySubscription::Register(CancellationToken(), *this, calendar.ProviderCalendarID);
    if (!relay)
        return;
    if (dialect_.IsGraph())
        SubscribeAtGraph(Api(), *relay, calendar);
    else
        SubscribeAtOutlook(Api(), *relay, calendar);
}

} // namespace Brevant::Microsoft
