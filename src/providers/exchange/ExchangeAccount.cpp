/*
 * Carries calendar data between an Exchange mailbox and the app's stored appointments over
 * Exchange Web Services, in both directions. Receiving pages through the server's changes, fetches
 * the full items in batches and hands them to the receiver, storing the change marker after each
 * page so that an interrupted run can go on. Sending turns an appointment's fields into create,
 * update, delete or meeting-response requests and fetches the item again, so the stored copy is
 * what the server made of it. Occurrences of a series are addressed by their original start, and
 * their changes are recorded inside the stored series item.
 */
#include "providers/exchange/ExchangeAccount.h"

#include "accounts/AccountExceptions.h"
#include "accounts/web/RelaySubscription.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "common/time/TimeZoneHelper.h"
#include "common/web/NotificationServerClient.h"
#include "providers/exchange/CachedExchangeAppointment.h"
#include "providers/exchange/ExchangeRecurrenceHelper.h"
#include "providers/exchange/ews/ReceivedXml.h"

#include <QSet>
#include <QUrl>

namespace Brevant::Exchange {

using namespace Ews;
using Ews::CalendarItemType;

namespace {

constexpr auto kAppointmentDbDataName = "ExchangeAppointmentDbData";
// Number of changes requested per page. The page limit below is derived from it: 1,000,000 / 50
// gives 20,000 pages, so a smaller page size raises that limit.
constexpr int kMaxChangesReturned = 50;
/// A folder of a mailbox holds at most a million items, so no listing of one runs to more pages than this.
constexpr int kMaxPagesPerPass = 1'000'000 / kMaxChangesReturned;
// Number of items fetched in one GetItem call; 23 wanted items become calls of 10, 10 and 3.
constexpr size_t kBatchSize = 10;
// Eight hours, passed as the status frequency of a push subscription.
constexpr int kStatusFrequencyMinutes = 480;
/// The reason given when the position of an occurrence in its series cannot be worked out.
constexpr auto kNoOccurrenceIndex = "Kan geen EWS Occurrenceindex bepalen";

std::vector<PathToUnindexedFieldType> Paths(std::initializer_list<const char*> uris)
{
    std::vector<PathToUnindexedFieldType> paths;
    for (const char* uri : uris)
        paths.push_back({uri});
    return paths;
}

// The two overloads wrap an id so that exactly one half of BaseItemId is filled. Requests for
// whole appointments and for single occurrences can then share the same update, response and
// delete methods.
BaseItemId IdOf(const ItemIdType& id)
{
    return {id, std::nullopt};
}

BaseItemId IdOf(const OccurrenceItemIdType& id)
{
    return {std::nullopt, id};
}

// Puts the id in the list of its own kind and leaves the other list empty. Both kinds are accepted
// here, so callers need not know whether they address an item or an occurrence.
NonEmptyArrayOfBaseItemIdsType IdsOf(const BaseItemId& id)
{
    NonEmptyArrayOfBaseItemIdsType ids;
    if (id.ItemId)
        ids.ItemId.push_back(*id.ItemId);
    if (id.OccurrenceItemId)
        ids.OccurrenceItemId.push_back(*id.OccurrenceItemId);
    return ids;
}

// The cast is on a reference, so an appointment of another type ends in std::bad_cast instead of a
// null. It relies on NewAppointment creating the Exchange type for this account.
CachedExchangeAppointment& AsExchange(CachedAppointment& appointment)
{
    return dynamic_cast<CachedExchangeAppointment&>(appointment);
}

// Checks for a provider item before reading it, because an appointment that was added locally has
// none until it has been sent. The result refers into the appointment and lives no longer than its
// item.
const CalendarItemType& StoredItem(const CachedAppointment& appointment)
{
    if (!appointment.ProviderItem())
        throw InvalidOperationException("The appointment has not been received from the server.");
    return appointment.ProviderItem().As<CalendarItemType>();
}

// Gives the id that updates and deletions are addressed to. A stored item without one is treated
// as corrupt data and throws, rather than sending a request that names nothing.
const ItemIdType& StoredId(const CachedAppointment& appointment)
{
    const CalendarItemType& item = StoredItem(appointment);
    if (!item.ItemId)
        throw FormatException("The stored appointment has no item id.");
    return *item.ItemId;
}

/// Stored appointments that end before it are neither received nor deleted.
DateTime HistoryStart()
{
    // The window moves with the clock, so an appointment that was inside it on one run can be
    // outside it on a later one.
    return Clock::Now().AddMonths(-ApplicationSettings::Instance().MaxHistoryDataInMonths());
}

/// A calendar's stored change marker. While a listing from the beginning is under way it also names the stored
/// appointments that the listing has not listed yet: what it never lists was deleted on the server meanwhile. It may
/// take several passes, each going on from the page where the last stopped.
struct ReceiveState
{
    /// Marks the stored form that names the appointments; an EWS state is base64 text, which has no such character.
    static constexpr QChar kListingMark = u'!';

    // The marker as the server gave it, without the listing mark. Empty means that nothing was
    // received yet or that the state was reset, and the next request then starts from the
    // beginning.
    QString ServerState;
    /// While a listing from the beginning is under way.
    std::optional<QSet<QString>> Unlisted;

    // Undoes Written. The text "!abc\nid1\nid2" gives the server state "abc" and the unlisted ids
    // id1 and id2; a plain "abc" gives the same state with no listing under way.
    static ReceiveState Read(const QString& stored)
    {
        if (!stored.startsWith(kListingMark))
            return {stored, std::nullopt};
        // The mark is cut off first, then the first line is taken as the server state, so that
        // what remains in the list is purely ids.
        QStringList lines = stored.mid(1).split(u'\n');
        const QString server = lines.takeFirst();
        return {server, QSet<QString>(lines.begin(), lines.end())};
    }

    // Joins the mark, the server state and the ids with line breaks. With no ids left the plain
    // state is enough: whatever the listing still brings, there is no stored appointment that it
    // could show to be deleted.
    QString Written() const
    {
        if (!Unlisted || Unlisted->isEmpty())
            return ServerState;
        QStringList lines{kListingMark + ServerState};
        lines += QStringList(Unlisted->begin(), Unlisted->end());
        return lines.join(u'\n');
    }
};

// True for a meeting that somebody else organizes. For such a meeting the user can only answer, so
// this decides both whether a response is sent and which fields an update may contain.
bool IsInvitation(const CachedAppointmentFields& fields)
{
    return fields.IsMeeting && !fields.IsUserOrganizer;
}

// Looks up the server's error code in the data that the exception carries. It gives none for
// exceptions of other types and for those without the key, so comparing the result with a code is
// then simply false.
std::optional<QString> ResponseCodeOf(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&error)) {
        for (const auto& [key, value] : ours->Data()) {
            if (key == "ResponseCode")
                return value;
        }
    }
    return std::nullopt;
}

/// One change of an update: the path and an item that carries only that value.
SetItemFieldType SetField(const char* uri, const std::function<void(CalendarItemType&)>& value)
{
    SetItemFieldType change{{uri}, {}};
    // The setter runs at once, before this returns, which is why callers can pass lambdas that
    // capture their locals by reference.
    value(change.CalendarItem);
    return change;
}

// The zone is read from the device at the time of sending, not from the appointment.
TimeZoneType DeviceZone()
{
    return {TimeZoneHelper::GetCurrenWindowsTimezoneId()};
}

/// Invitees go back to the list that the server had them in; new ones are required.
void AddAttendeeChanges(ItemChangeDescriptions& updates, const std::vector<MeetingPerson>& invitees,
                        const CalendarItemType& stored)
{
    // Addresses are compared in lower case on both sides, since the user may have typed one
    // differently from how the server stores it.
    QSet<QString> optionalAddresses;
    for (const AttendeeType& attendee : stored.OptionalAttendees.value_or(std::vector<AttendeeType>{})) {
        if (attendee.Mailbox)
            optionalAddresses.insert(attendee.Mailbox->EmailAddress.toLower());
    }
    // With A stored as optional and A and B as the new invitees, A goes to the optional list and B
    // to the required one. Without this split, each update would turn optional attendees into
    // required ones.
    std::vector<MeetingPerson> required;
    std::vector<MeetingPerson> optional;
    for (const MeetingPerson& invitee : invitees)
        (optionalAddresses.contains(invitee.EmailAddress.toLower()) ? optional : required).push_back(invitee);

    const auto change = [&](const char* uri, const std::vector<MeetingPerson>& persons,
                            const std::optional<std::vector<AttendeeType>>& before,
                            std::optional<std::vector<AttendeeType>> CalendarItemType::*member) {
        // Three outcomes for each list: people in it are set as the whole new list, a list that
        // has become empty is deleted if the server had people in it, and a list that was and
        // stays empty adds no change.
        if (!persons.empty()) {
            updates.SetItemField.push_back(SetField(uri, [&](CalendarItemType& item) {
                item.*member = CachedExchangeAppointment::CreateAttendees(persons);
            }));
        } else if (before && !before->empty()) {
            // An empty list cannot be set, and leaving the field alone would keep everyone invited.
            updates.DeleteItemField.push_back({{uri}});
        }
    };
    change("calendar:RequiredAttendees", required, stored.RequiredAttendees, &CalendarItemType::RequiredAttendees);
    change("calendar:OptionalAttendees", optional, stored.OptionalAttendees, &CalendarItemType::OptionalAttendees);
}

// A list that is absent and one that is present but empty both count as no attendees.
bool HasAttendees(const CalendarItemType& item)
{
    return (item.RequiredAttendees && !item.RequiredAttendees->empty()) ||
           (item.OptionalAttendees && !item.OptionalAttendees->empty());
}

// Translates the answer into the word that is written to MyResponseType. Statuses other than the
// three answers fall to the default and are sent as not yet responded.
QString MyResponseTypeOf(RsvpType rsvp)
{
    switch (rsvp) {
    case RsvpType::Tentative: return "Tentative";
    case RsvpType::Accept: return "Accept";
    case RsvpType::Decline: return "Decline";
    default: return "NoResponseReceived";
    }
}

} // namespace

// The property list is shared by the fetch of whole items and that of changed occurrences. Both
// use the IdOnly shape, which returns little more than the id, so a value that the app is to read
// from an item has to be named here or added to that request.
ExchangeAccount::ExchangeAccount()
    : AccountProviderBase({kAppointmentDbDataName, nullptr, ProviderItemType::Of<CalendarItemType>(), nullptr}),
      DefaultRequestedProperties(Paths({"item:Subject",
                                        "calendar:Location",
                                        "calendar:Location",
                                        "calendar:Start",
                                        "calendar:End",
                                        "calendar:IsAllDayEvent",
                                        "item:Body",
                                        "calendar:CalendarItemType",
                                        "item:ReminderIsSet",
                                        "item:ReminderMinutesBeforeStart",
                                        "calendar:LegacyFreeBusyStatus",
                                        "calendar:MyResponseType",
                                        "calendar:IsResponseRequested",
                                        "item:Sensitivity",
                                        "item:Importance",
                                        "calendar:TimeZone",
                                        "calendar:IsMeeting",
                                        "calendar:IsCancelled",
                                        "calendar:Organizer",
                                        "calendar:RequiredAttendees",
                                        "calendar:OptionalAttendees",
                                        "calendar:MeetingWorkspaceUrl",
                                        "calendar:NetShowUrl"})),
      MaxPagesPerPass(kMaxPagesPerPass)
{
}

// The security info is a local copy, so whatever creating the client changes in it is not kept
// with the account. The client is tied to the account's cancellation token.
ExchangeClient ExchangeAccount::GetExchangeServiceClient() const
{
    Brevant::AccountSecurityInfo securityInfo = AccountSecurityInfo();
    return ExchangeClient::CreateExchangeClient(CancellationToken(), securityInfo);
}

// The default calendar is addressed by its well-known folder name, so its real id is never needed;
// other calendars go by their stored id. Exactly one of the two halves is filled, which
// SubscribeCalendarNotificationsProvider relies on.
TargetFolderIdType ExchangeAccount::GetCalendarExchangeID(const ICalendar& calendar)
{
    if (calendar.ProviderCalendarID == DefaultCalendarID)
        return {DistinguishedFolderIdType{"calendar"}, std::nullopt};
    return {std::nullopt, FolderIdType{calendar.ProviderCalendarID, {}}};
}

// Tries the given credentials on the server before an account is made of them. A missing password
// is refused without a request.
ProviderAccountInfo ExchangeAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    if (securityInfo.Password.isEmpty())
        throw AccountAuthorizationException::InformationMissing();
    // What autodiscover finds here is stored with the account, so that later runs need not search.
    Brevant::AccountSecurityInfo checked = securityInfo;
    const ExchangeClient client = ExchangeClient::CreateExchangeClient(CancellationToken(), checked);
    // The out-of-office settings themselves are not used. The call is there because it needs a
    // working address, server and login, so getting past it without an exception is the check.
    client.GetUserOofSettingsAsync({EmailAddress{checked.EMailAdress}});
    return {checked.EMailAdress, checked.EMailAdress, "Exchange", checked};
}

// AsExchange depends on this type for the appointments that are sent.
std::unique_ptr<CachedAppointment> ExchangeAccount::NewAppointment() const
{
    return std::make_unique<CachedExchangeAppointment>();
}

// The answer is the same for each appointment, so the item is ignored.
CalendarFeatures ExchangeAccount::GetCalendarFeatures(const ProviderItem&) const
{
    using enum AppointmentSupportedType;
    return {.IsAddAllowed = true,
            .Supported = Edit | Delete | Subject | StartEndDateTime | WholeDay | RecurrencePattern | Location |
                         Reminder | Description | Invitees | Respond | MeetingUrl | Emoji,
            .DefaultReminderMinutesBeforeStart = 15};
}

void ExchangeAccount::CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const
{
    SetRecurrenceInfoExactDate(recurrenceInfo, false);
}

// The default calendar is put in the list without asking, under its fixed id. The request then
// adds the folders that the server reports beneath it.
ProviderCalendarList ExchangeAccount::GetProviderCalendarList()
{
    const ExchangeClient client = GetExchangeServiceClient();
    ProviderCalendarList list{{DefaultCalendarID, "Calendar", {}, {}, 4}};
    FindFolderType request;
    request.ParentFolderIds.DistinguishedFolderId.push_back({"calendar"});
    const auto answer = client.FindFolderAsync(request);
    if (answer.RootFolder) {
        for (const CalendarFolderType& folder : answer.RootFolder->CalendarFolders) {
            // A folder without an id is left out, as GetCalendarExchangeID could not address it
            // later.
            if (folder.FolderId)
                list.push_back({folder.FolderId->Id, folder.DisplayName, {}, {}, 4});
        }
    }
    return list;
}

// Receiving

void ExchangeAccount::SyncReceiveCalendarFromProvider(CalendarReceiver& receiver)
{
    // Each page goes through the same steps: ask, store deletions, fetch full items, store them
    // together with the new state. The calendar's state moves on only at the end of a page, so a
    // failure in between makes the next pass ask for that same page again.
    const ExchangeClient client = GetExchangeServiceClient();
    CachedCalendar& calendar = receiver.Calendar();
    // One request object serves all pages; only its state changes from page to page. The listing
    // asks for little more than ids and dates, as the full content is fetched separately for the
    // items that are kept.
    SyncFolderItemsType request{
        .ItemShape = {DefaultShapeNamesType::Default, std::nullopt, Paths({"calendar:IsCancelled"})},
        .SyncFolderId = GetCalendarExchangeID(calendar),
        .MaxChangesReturned = kMaxChangesReturned};
    ReceiveState state = ReceiveState::Read(calendar.SyncState);
    // Then every item comes as a creation, also those that are stored already.
    const bool isFromTheBeginning = state.ServerState.isEmpty() || state.Unlisted;
    // Taken once, before the first page. Ids are crossed off as the server lists them, and those
    // left after the last page are deleted. A listing resumed from an earlier pass has a server
    // state and keeps its own remaining ids instead.
    if (state.ServerState.isEmpty())
        state.Unlisted = receiver.GetProviderIDs(HistoryStart());
    // With 120 changes waiting, the server might send pages of 50, 50 and 20 and flag the third as
    // the last. Four things end the loop: that flag, a server that stands still, the page limit,
    // or an exception.
    for (int page = 1;; ++page) {
        // The state is left out of the first request of a listing from the beginning, rather than
        // sent as an empty text.
        if (!state.ServerState.isEmpty())
            request.SyncState = state.ServerState;

        SyncFolderItemsResponseMessageType answer;
        try {
            try {
                answer = client.SyncFolderItemsAsync(request);
            } catch (const ExchangeInvalidProperty&) {
                // A server that does not accept the extra property is asked again without it. The
                // shape stays reduced for the following pages, and items that then lack
                // IsCancelled are taken as not cancelled. The retry is still inside the outer try,
                // so a rejected state is handled there too.
                request.ItemShape.AdditionalProperties.reset();
                answer = client.SyncFolderItemsAsync(request);
            }
        } catch (const ExchangeInvalidSyncStateException& error) {
            // Stored at once: the next run reads the calendar from the store and must not send the state again.
            Logger::LogError("ExchangeInvalidSyncStateException, resetting syncstate", error);
            // An empty state makes the next run list from the beginning, with all stored ids in
            // the window as unlisted. This run ends with the exception.
            calendar.SyncState.clear();
            receiver.Commit();
            throw;
        }
        CheckCancelled();

        const size_t count = answer.Changes.Count();
        LogSync(QString("Receive calendar response count: %1").arg(count), calendar.Name);

        std::vector<CalendarItemType> kept;
        // The items that may be stored already.
        QSet<QString> updated;
        // Creations and updates are treated alike except for one thing: whether the item may
        // already be in the store.
        for (const auto* changes : {&answer.Changes.Create, &answer.Changes.Update}) {
            for (const SyncFolderItemsCreateOrUpdateType& change : *changes) {
                if (!change.CalendarItem) {
                    Logger::LogError("NON CalendarItemType TYPE RECEIVED");
                    continue;
                }
                const CalendarItemType& item = *change.CalendarItem;
                const QString id = ProviderItemTraits<CalendarItemType>::GetID(item);
                // A cancelled meeting is removed from the store and not fetched, although the
                // server still has it as an item.
                if (item.IsCancelled.value_or(false)) {
                    receiver.SyncReceiveAppointmentDelete(id);
                    continue;
                }
                // Crossed off before the item's age is known. A listed item that turns out to be
                // historic is therefore no longer covered by the deletion of unlisted ones, and is
                // removed through the updated set instead.
                if (state.Unlisted)
                    state.Unlisted->remove(id);
                // In an ordinary pass a creation is new to the store, so if it is historic there
                // is nothing to delete. In a listing from the beginning it may be an appointment
                // that has been stored for long.
                if (changes == &answer.Changes.Update || isFromTheBeginning)
                    updated.insert(id);
                kept.push_back(item);
            }
        }
        for (const SyncFolderItemsDeleteType& deleted : answer.Changes.Delete)
            receiver.SyncReceiveAppointmentDelete(deleted.ItemId ? deleted.ItemId->Id : QString());
        // These changes carry nothing that the calendar stores, so they are only logged.
        for (size_t i = 0; i < answer.Changes.ReadFlagChange.size(); ++i)
            LogSync("Unknown ItemsChoiceType2.ReadFlagChange", calendar.Name);
        // Deletions are stored before the items are fetched.
        receiver.Commit();

        // Filled by the fetch below with the ids of single appointments that ended before the
        // window and were therefore not fetched.
        QStringList historic;
        std::vector<CalendarItemType> items;
        if (count > 0 && !kept.empty()) {
            items = GetCompleteCalendarItemContent(client, kept, &historic);
            CheckCancelled();
        }
        // A stored appointment that was moved to before the window would otherwise stay where it was.
        for (const QString& id : historic) {
            if (updated.contains(id))
                receiver.SyncReceiveAppointmentDelete(id);
        }
        for (CalendarItemType& item : items)
            receiver.SyncReceiveAppointmentCreateOrUpdate(std::move(item));

        // A page may hold fewer changes than asked for, or none, while more remain: only the server knows the end.
        const bool isLast = answer.IncludesLastItemInRange.value_or(false);
        // The deletions are stored with the state of the listing's last page.
        if (state.Unlisted && isLast) {
            for (const QString& id : std::as_const(*state.Unlisted))
                receiver.SyncReceiveAppointmentDelete(id);
            state.Unlisted.reset();
        }
        // Must be worked out before the next line overwrites the old state. Both conditions are
        // needed: an empty page with a new state is still progress, and so are changes that come
        // with an unchanged state.
        const bool isStandingStill = count == 0 && answer.SyncState == state.ServerState;
        state.ServerState = answer.SyncState;
        // Written out together with the ids that are still unlisted, so that a later pass can
        // complete the comparison. The commit stores it along with the page's appointments.
        calendar.SyncState = state.Written();
        receiver.Commit();

        if (isLast)
            break;
        // Asked again, the server would answer the same. The next pass goes on from here.
        if (isStandingStill) {
            Logger::LogWarning(QString("Stopped receiving calendar %1: the server sent neither changes nor a new "
                                       "state, and has not listed the last")
                                   .arg(calendar.Name));
            break;
        }
        // This page's state has already been committed, so stopping here loses nothing and the
        // next pass continues after it.
        if (page >= MaxPagesPerPass) {
            Logger::LogWarning(
                QString("Stopped receiving calendar %1 after %2 pages, though the server has not listed the last")
                    .arg(calendar.Name)
                    .arg(page));
            break;
        }
    }
}

// Fetches the full content of the given items, including the changed occurrences of each series. A
// null droppedAsHistoric turns the age filter off, which the sending methods need because they
// must get back the item they just sent, however old it is.
std::vector<CalendarItemType> ExchangeAccount::GetCompleteCalendarItemContent(
    const ExchangeClient& client, const std::vector<CalendarItemType>& items, QStringList* droppedAsHistoric) const
{
    std::vector<const CalendarItemType*> wanted;
    for (const CalendarItemType& item : items) {
        // An item that does not state its type counts as single. Only single ones can be dropped
        // by age: the end of a series item is that of its first occurrence, so a series that began
        // years ago may still have occurrences next week.
        const bool isSingle = item.CalendarItemType1.value_or("Single") == "Single";
        // An item without an end is not considered historic and is fetched.
        const bool isHistoric = item.End && CachedAppointment::IsHistoric(item.End->ToLocalTime());
        if (droppedAsHistoric && isSingle && isHistoric)
            droppedAsHistoric->push_back(ProviderItemTraits<CalendarItemType>::GetID(item));
        else
            wanted.push_back(&item);
    }

    GetItemType request;
    request.ItemShape = {DefaultShapeNamesType::IdOnly, BodyTypeResponseType::Text, DefaultRequestedProperties};
    // These are added to the request's own copy of the list, so the shared one stays as it is.
    // They describe a series as a whole, which is why the fetch of single occurrences does without
    // them.
    for (const char* uri :
         {"calendar:IsRecurring", "calendar:Recurrence", "calendar:ModifiedOccurrences", "calendar:DeletedOccurrences"})
        request.ItemShape.AdditionalProperties->push_back({uri});

    std::vector<CalendarItemType> result;
    for (size_t first = 0; first < wanted.size(); first += kBatchSize) {
        request.ItemIds = {};
        for (size_t i = first; i < std::min(first + kBatchSize, wanted.size()); ++i) {
            // Thrown before the batch is sent, and while receiving also before the page's new
            // state is stored, so the change is not silently skipped.
            if (!wanted[i]->ItemId)
                throw FormatException("The server reported a change of an item without an id.");
            request.ItemIds.ItemId.push_back(*wanted[i]->ItemId);
        }
        for (const ItemInfoResponseMessageType& message : client.GetItemAsync(request)) {
            if (message.Items.CalendarItem.empty())
                throw FormatException("The server answered the fetch of an item without the item.");
            CalendarItemType item = message.Items.CalendarItem.front();
            RemoveTypesPrefix(item);
            // The server lists the changed occurrences of a series with just their ids and times.
            // Their texts, places and people need this second request.
            if (item.CalendarItemType1 == "RecurringMaster" && item.ModifiedOccurrences &&
                !item.ModifiedOccurrences->empty()) {
                // Each fetched occurrence is put into the record with its id, not by position, so
                // the result does not depend on the order of the answers. The id is read before
                // the occurrence is moved into the record.
                for (CalendarItemType& occurrence : GetModifiedOccurences(*item.ModifiedOccurrences, client)) {
                    const QString id = ProviderItemTraits<CalendarItemType>::GetID(occurrence);
                    const auto record = std::ranges::find(
                        *item.ModifiedOccurrences, id, [](const OccurrenceInfoType& info) { return info.ItemId.Id; });
                    if (record == item.ModifiedOccurrences->end())
                        throw FormatException("The server sent an occurrence that its series does not list.");
                    record->CalendarItem = {std::move(occurrence)};
                }
            }
            result.push_back(std::move(item));
        }
    }
    return result;
}

// Fetches the occurrences in a single request, however many there are. It is used for a received
// series and, with one record, after an occurrence was sent.
std::vector<CalendarItemType> ExchangeAccount::GetModifiedOccurences(const std::vector<OccurrenceInfoType>& infos,
                                                                     const ExchangeClient& client) const
{
    GetItemType request{{DefaultShapeNamesType::IdOnly, BodyTypeResponseType::Text, DefaultRequestedProperties}, {}};
    for (const OccurrenceInfoType& info : infos)
        request.ItemIds.ItemId.push_back(info.ItemId);
    std::vector<CalendarItemType> items;
    for (const ItemInfoResponseMessageType& message : client.GetItemAsync(request)) {
        if (message.Items.CalendarItem.empty())
            throw FormatException("The server answered the fetch of an occurrence without the item.");
        items.push_back(message.Items.CalendarItem.front());
        RemoveTypesPrefix(items.back());
    }
    return items;
}

// Sending

ProviderItem ExchangeAccount::SyncSendAppointmentAddToProvider(CachedAppointment& appointment)
{
    // Expects the appointment to have pending values, which are read without a check. The new item
    // is built from them alone, as there is no stored item yet.
    const ExchangeClient client = GetExchangeServiceClient();
    const CachedAppointmentFields& fields = *appointment.Pending.Values;
    CalendarItemType item = CachedExchangeAppointment::CreateNewProviderItem(fields);
    item.MeetingTimeZone = DeviceZone();

    CreateItemType request;
    request.SavedItemFolderId = GetCalendarExchangeID(appointment.Calendar);
    request.Items.CalendarItem.push_back(std::move(item));
    // Without invitees nothing is mailed. With at least one, the server sends the invitations and
    // keeps a copy among the sent items.
    request.SendMeetingInvitations = fields.Invitees.empty()
                                         ? CalendarItemCreateOrDeleteOperationType::SendToNone
                                         : CalendarItemCreateOrDeleteOperationType::SendToAllAndSaveCopy;
    // The answer is used for the new item's id; the content to store comes from the fetch that
    // follows.
    const auto answer = client.CreateItemAsync(request);
    // Even one that ended long ago: the server now has it, and this appointment must learn its id.
    const auto created = GetCompleteCalendarItemContent(client, answer.Items.CalendarItem);
    if (created.empty())
        throw FormatException("The server did not answer with the created appointment.");
    return created.front();
}

// Sends the current values and returns the item to store. An invitation is answered first: after a
// decline the method stops and keeps the stored item, while after acceptance or a tentative answer
// the update still follows and records the response.
ProviderItem ExchangeAccount::SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment)
{
    const ExchangeClient client = GetExchangeServiceClient();
    const CalendarItemType& stored = StoredItem(appointment);
    const BaseItemId id = IdOf(StoredId(appointment));
    const CachedAppointmentFields& fields = appointment.CurrentFieldValues();
    if (SendMeetingResponse(client, id, fields))
        return appointment.ProviderItem();

    // The stored item goes along because some fields are sent only if they differ from it.
    const auto answer = client.UpdateItemAsync(CreateUpdateItem(appointment.Calendar, id, fields, stored));
    if (!answer)
        throw FormatException("The server no longer has the appointment.");
    const auto updated = GetCompleteCalendarItemContent(client, answer->Items.CalendarItem);
    if (updated.empty())
        throw FormatException("The server did not answer with the updated appointment.");
    return updated.front();
}

void ExchangeAccount::SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment)
{
    // The result is ignored: whether the item was deleted now or was gone already, the server no
    // longer has it.
    DeleteItem(GetExchangeServiceClient(), IdOf(StoredId(appointment)));
}

// Turns an occurrence's original start into the id that the server knows it by. The original start
// is used because it still identifies the occurrence after it was moved to another time.
OccurrenceItemIdType ExchangeAccount::OccurrenceId(const CachedExchangeAppointment& series, DateTime originalStart,
                                                   const char* caller) const
{
    const auto id = series.GetOccurrenceItemId(originalStart);
    if (!id) {
        // Logged with the fixed technical reason and the name of the calling method, whereas the
        // exception thrown below carries a localized text for the user.
        GlobalExceptionHandler::LogExceptionToServerAndAnalytics(Exception(kNoOccurrenceIndex), false, caller);
        // Thrown, so that the edit stays pending and the result shows it.
        throw Exception(Localizer::GetString("OccurrenceNotInServerSeries"));
    }
    return *id;
}

void ExchangeAccount::SyncSendAppointmentOccurrenceDeleteFromProvider(
    CachedAppointment& series, const CachedAppointmentOccurrenceFields& occurrence)
{
    auto& exchangeSeries = AsExchange(series);
    const OccurrenceItemIdType id = OccurrenceId(exchangeSeries, occurrence.OriginalStartDateTime,
                                                 "SyncSendAppointmentOccurrenceDeleteFromProvider");
    // The deletion is recorded only if the server confirms it or says that the occurrence was
    // deleted earlier. If it does not find the item at all, the series is left unchanged.
    if (DeleteItem(GetExchangeServiceClient(), IdOf(id)))
        exchangeSeries.UpdateDeletedOccurrences({ToWire(occurrence.OriginalStartDateTime)});
}

void ExchangeAccount::SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                                    const CachedAppointmentOccurrenceFields& occurrence)
{
    auto& exchangeSeries = AsExchange(series);
    // Worked out before a client is created, so an occurrence that the series does not have costs
    // no request.
    const OccurrenceItemIdType occurrenceId =
        OccurrenceId(exchangeSeries, occurrence.OriginalStartDateTime, "SyncSendAppointmentOccurrenceUpdateToProvider");
    const ExchangeClient client = GetExchangeServiceClient();
    const BaseItemId id = IdOf(occurrenceId);
    // A declined occurrence ends here, without an update and without a record in the series.
    if (SendMeetingResponse(client, id, occurrence))
        return;

    // Gives the occurrence's own values where it was changed before, and those of the series
    // otherwise, so that description and attendees are compared with what the occurrence has now.
    // It refers into the stored series and is used up before that is altered below.
    const CalendarItemType& own = exchangeSeries.OccurrenceItem(occurrence.OriginalStartDateTime);
    const auto answer = client.UpdateItemAsync(CreateUpdateItem(series.Calendar, id, occurrence, own));
    if (!answer)
        return;
    if (answer->Items.CalendarItem.empty() || !answer->Items.CalendarItem.front().ItemId)
        throw FormatException("The server did not answer with the updated occurrence.");
    // The times are stored in UTC like those that the server sends, so this record can stand
    // beside received ones. The original start is what ties it to its place in the series.
    OccurrenceInfoType record{*answer->Items.CalendarItem.front().ItemId,
                              ToWire(occurrence.StartDateTime),
                              ToWire(occurrence.EndDateTime),
                              ToWire(occurrence.OriginalStartDateTime),
                              {}};
    auto items = GetModifiedOccurences({record}, client);
    // If the fetch does not give exactly one item, the record is still kept, with the id and times
    // but without content.
    if (items.size() == 1)
        record.CalendarItem = {std::move(items.front())};
    exchangeSeries.UpdateModifiedOccurrences(record);
}

// Builds the update as a list of separate field changes, so fields that are not named keep their
// value on the server. It serves appointments, series and occurrences alike; the id decides which
// one is changed.
UpdateItemType ExchangeAccount::CreateUpdateItem(const ICalendar& calendar, const BaseItemId& itemId,
                                                 const CachedAppointmentFields& fields,
                                                 const CalendarItemType& stored) const
{
    ItemChangeDescriptions updates;
    auto& set = updates.SetItemField;
    bool notifies = !fields.Invitees.empty();
    // For someone else's meeting the response is the only field sent, since its time, place and
    // people belong to the organizer.
    if (IsInvitation(fields)) {
        set.push_back(SetField("calendar:MyResponseType", [&](CalendarItemType& item) {
            item.MyResponseType = MyResponseTypeOf(fields.RsvpStatus);
        }));
    } else {
        set.push_back(SetField("calendar:Start", [&](auto& item) { item.Start = ToWire(fields.StartDateTime); }));
        set.push_back(SetField("calendar:End", [&](auto& item) { item.End = ToWire(fields.EndDateTime); }));
        set.push_back(SetField("calendar:MeetingTimeZone", [&](auto& item) { item.MeetingTimeZone = DeviceZone(); }));
        set.push_back(SetField("calendar:IsAllDayEvent", [&](auto& item) { item.IsAllDayEvent = fields.IsAllDay; }));
        set.push_back(SetField("item:Subject", [&](auto& item) { item.Subject = fields.Subject; }));
        set.push_back(SetField("calendar:Location", [&](auto& item) { item.Location = fields.Location; }));
        set.push_back(SetField("item:ReminderIsSet", [&](auto& item) {
            item.ReminderIsSet = fields.ReminderMinutesBeforeStart.has_value();
        }));
        // The pattern is sent for a series only. The start goes with it, as the pattern is built
        // from both.
        if (fields.RecurrenceType == Brevant::RecurrenceType::Series && fields.RecurrenceInfo &&
            fields.RecurrenceInfo->Pattern) {
            set.push_back(SetField("calendar:Recurrence", [&](auto& item) {
                item.Recurrence =
                    ExchangeRecurrenceHelper::GetExchangePattern(*fields.RecurrenceInfo->Pattern, fields.StartDateTime);
            }));
        }
        // The minutes are sent only when there is a reminder. Without one, the ReminderIsSet
        // change above is enough to switch it off.
        if (fields.ReminderMinutesBeforeStart) {
            set.push_back(SetField("item:ReminderMinutesBeforeStart", [&](auto& item) {
                item.ReminderMinutesBeforeStart = QString::number(*fields.ReminderMinutesBeforeStart);
            }));
        }
        // The description is the text of the body. Sent unchanged, it would replace a formatted body with plain text.
        const QString storedDescription = stored.Body ? stored.Body->Value : QString();
        if (fields.Description != storedDescription) {
            set.push_back(SetField("item:Body", [&](auto& item) { item.Body = BodyType{"Text", fields.Description}; }));
        }
        AddAttendeeChanges(updates, fields.Invitees, stored);
        // If the last invitee was removed, the new list is empty but the stored one is not, so
        // notifying stays on and those who were removed hear of it. This must look at the stored
        // item, not at the new values.
        notifies = notifies || HasAttendees(stored);
    }

    UpdateItemType request;
    request.SavedItemFolderId = GetCalendarExchangeID(calendar);
    request.ItemChanges.push_back({itemId, std::move(updates)});
    // The app's values win if the item was changed on the server in the meantime; no conflict is
    // reported.
    request.ConflictResolution = ConflictResolutionType::AlwaysOverwrite;
    request.MessageDisposition = MessageDispositionType::SendOnly;
    request.SendMeetingInvitationsOrCancellations =
        notifies ? CalendarItemUpdateOperationType::SendToAllAndSaveCopy : CalendarItemUpdateOperationType::SendToNone;
    return request;
}

// Asks the server for the plain item id behind either kind of id. A meeting response refers to its
// invitation by item id, and for an occurrence only the series and the position are known until
// this is asked.
ItemIdType ExchangeAccount::GetItemId(const ExchangeClient& client, const BaseItemId& itemId) const
{
    const auto messages =
        client.GetItemAsync({{DefaultShapeNamesType::IdOnly, std::nullopt, std::nullopt}, IdsOf(itemId)});
    if (messages.empty() || messages.front().Items.CalendarItem.empty() ||
        !messages.front().Items.CalendarItem.front().ItemId)
        throw FormatException("The server did not answer with the invitation's id.");
    return *messages.front().Items.CalendarItem.front().ItemId;
}

// Returns true only after a decline, which tells the callers that no update should follow. False
// means either that nothing was sent, because this is no invitation or has no answer yet, or that
// an acceptance or tentative answer was sent and the update is still due.
bool ExchangeAccount::SendMeetingResponse(const ExchangeClient& client, const BaseItemId& itemId,
                                          const CachedAppointmentFields& fields) const
{
    if (!IsInvitation(fields))
        return false;
    const RsvpType answer = fields.RsvpStatus;
    if (answer != RsvpType::Accept && answer != RsvpType::Tentative && answer != RsvpType::Decline)
        return false;
    const MeetingResponseItem response{QStringLiteral("Private"), GetItemId(client, itemId)};

    CreateItemType request;
    request.MessageDisposition = MessageDispositionType::SendAndSaveCopy;
    (answer == RsvpType::Accept      ? request.Items.AcceptItem
     : answer == RsvpType::Tentative ? request.Items.TentativelyAcceptItem
                                     : request.Items.DeclineItem)
        .push_back(response);
    // The response is created as an item of its own in the list chosen above; sending it informs
    // the organizer. A failure leaves as an exception, so the caller's update is not reached.
    client.CreateItemAsync(request);
    return answer == RsvpType::Decline;
}

// Deletes for good, bypassing the deleted items, and has the server notify the attendees. True
// means that the deletion stands, false that the server has no such item.
bool ExchangeAccount::DeleteItem(const ExchangeClient& client, const BaseItemId& itemId) const
{
    DeleteItemType request{IdsOf(itemId), DisposalType::HardDelete,
                           CalendarItemCreateOrDeleteOperationType::SendOnlyToAll};
    try {
        client.DeleteItemAsync(request);
        return true;
    } catch (const AccountRequestException& error) {
        const auto code = ResponseCodeOf(error);
        if (code == "ErrorItemNotFound")
            return false;
        // An occurrence that was deleted earlier gives the wanted result, so it counts as success
        // and the caller records it in the series.
        if (code == "ErrorCalendarOccurrenceIsDeletedFromRecurrence")
            return true;
        // Other codes, and errors without one, go on to the caller unchanged.
        throw;
    }
}

// Looks up people in the user's contacts and the directory while an invitee is being typed. It
// uses the caller's stop token instead of the account's, so that a search can be cancelled without
// stopping a synchronization.
std::vector<MeetingPerson> ExchangeAccount::SearchMeetingContacts(std::stop_token cancel, const QString& searchText,
                                                                  int maxResults)
{
    if (searchText.isEmpty())
        return {};
    try {
        Brevant::AccountSecurityInfo securityInfo = AccountSecurityInfo();
        const ExchangeClient client = ExchangeClient::CreateExchangeClient(std::move(cancel), securityInfo);
        const auto answer =
            client.ResolveNamesAsync({searchText, false, ResolveNamesSearchScopeType::ContactsActiveDirectory});
        std::vector<MeetingPerson> persons;
        QSet<QString> seen;
        for (const ResolutionType& resolution : answer.ResolutionSet) {
            // Checked before adding, so the list never exceeds maxResults; with zero it stays
            // empty.
            if (int(persons.size()) >= maxResults)
                break;
            const auto& mailbox = resolution.Mailbox;
            // Entries without an SMTP address are skipped, as they could not be used as an
            // invitee's mail address. Somebody found in both the contacts and the directory is
            // listed once, with the name that came first.
            if (!mailbox || mailbox->RoutingType != "SMTP" || seen.contains(mailbox->EmailAddress))
                continue;
            seen.insert(mailbox->EmailAddress);
            persons.push_back({mailbox->Name, mailbox->EmailAddress});
        }
        return persons;
    } catch (const std::exception& error) {
        // A failed search is only a missing suggestion, so it is logged and answered with an empty
        // list instead of an exception.
        Logger::LogWarning(QString("Searching meeting contacts failed: ") + error.what());
        return {};
    }
}

// Has the server report changes of this calendar to a relay, which is registered first because its
// id becomes part of the address. Without a relay no subscription is made, and the calendar is
// still received by the ordinary synchronization.
void ExchangeAccount::SubscribeCalendarNotificationsProvider(CachedCalendar& calendar)
{
    const auto relay = RelaySubscription::Register(CancellationToken(), *this, calendar.ProviderCalendarID);
    if (!relay)
        return;
    const QString url =
        QString("%1/Exchange/NotificationService.asmx?id=%2")
            .arg(NotificationServerClient::GetServerUrl(),
                 QString::fromLatin1(QUrl::toPercentEncoding(relay->ID.toString(QUuid::WithoutBraces))));
    PushSubscriptionRequestType push;
    const TargetFolderIdType folder = GetCalendarExchangeID(calendar);
    // One of these two applies, depending on whether this is the default calendar, so the
    // subscription covers a single folder.
    if (folder.DistinguishedFolderId)
        push.FolderIds.DistinguishedFolderId.push_back(*folder.DistinguishedFolderId);
    if (folder.FolderId)
        push.FolderIds.FolderId.push_back(*folder.FolderId);
    push.EventTypes = {"CreatedEvent", "CopiedEvent", "ModifiedEvent", "DeletedEvent", "MovedEvent"};
    push.StatusFrequency = kStatusFrequencyMinutes;
    push.URL = url;
    GetExchangeServiceClient().SubscribeAsync({push});
}

} // namespace Brevant::Exchange
