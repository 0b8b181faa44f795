#include "providers/caldav/CalDavAccount.h"

#include "common/colors/Category.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "dav/CalDavNames.h"
#include "dav/CardDavServer.h"
#include "dav/DavException.h"
#include "providers/caldav/CachedCalDavAppointment.h"
#include "providers/caldav/CalDavRecords.h"
#include "providers/caldav/EventEdits.h"

#include <algorithm>
#include <array>

namespace Brevant {
namespace {

/// Address books write an earlier year, mostly 1604, for one that is unknown.
constexpr int kEarliestBirthYear = 1900;
/// How often an edit is made again on the server's copy when that keeps changing underneath.
constexpr int kWriteAttempts = 3;

/// An answer that no later try of the same change can turn: the change ends, or it would be sent again for good while
/// the appointment waits for it. A lack of space, the network and the server's own troubles pass, and are tried again.
bool IsRefusal(const Dav::DavAccountRequestException& error)
{
    using enum HttpStatusCode;
    return std::ranges::any_of(
        std::array{BadRequest, Forbidden, Conflict, PayloadTooLarge, UnsupportedMediaType, UnprocessableContent},
        [&](HttpStatusCode status) { return error.HasHttpStatusCode(status); });
}

ProviderRecords RecordsOf(const CalDavKind& kind)
{
    return {"AppoinmentDbDataOfCachedCalDavBaseCalendarStringCachedCalDavBaseAppointmentCalendarItemType"
            "CachedCalDavBaseContactsCachedCalDavBaseContactContactItemType",
            ProviderItemType::Of<Dav::CalendarProperties>(), ProviderItemType::Of<ICal::Event>(),
            kind.CardDav.Setting ? ProviderItemType::Of<VCard>() : nullptr};
}

QSet<QString> PathsOf(const QStringList& hrefs)
{
    QSet<QString> paths;
    for (const QString& href : hrefs)
        paths += Dav::ResourcePath(href);
    return paths;
}

bool IsRefusedToken(const Dav::DavAccountRequestException& error)
{
    return error.HasHttpStatusCode(HttpStatusCode::Forbidden) ||
           error.HasHttpStatusCode(HttpStatusCode::PreconditionFailed) ||
           error.NamesCondition(Dav::CalDavNames::ValidSyncToken);
}

/// The changes since the token. A token that the server refuses is forgotten, and the changes are asked for again at
/// once from the start (RFC 6578, 3.8), which lists every member. Meanwhile the marker stored is `withoutToken`, which
/// keeps what else it holds.
Dav::SyncChanges ChangesByToken(const Dav::DavCollection& collection, QString& token, ChangeReceiver& receiver,
                                bool& wasRefused, const QString& withoutToken = {})
{
    try {
        return collection.GetSyncChanges(token);
    } catch (const Dav::DavAccountRequestException& error) {
        if (token.isEmpty() || !IsRefusedToken(error))
            throw;
    }
    wasRefused = true;
    token = withoutToken;
    receiver.Commit();
    token.clear();
    return collection.GetSyncChanges(token);
}

/// Whether to compare what is stored with a full listing of the server's events. A server that no longer knows a token
/// should refuse it (RFC 6578), but some answer with every event they hold and no deletions instead, so events deleted
/// meanwhile would stay here for good. That is checked once a day, and at once when an answer looks like such a
/// listing: when it names an event in the very version stored here, which a log of changes has no reason to do unless
/// this device has just written it, or when it names half of the stored events or more.
bool IsListingDue(const Dav::SyncChanges& changes, const Dav::CalDavServerCalendar& collection,
                  CalendarReceiver& receiver)
{
    const std::optional<DateTime>& last = receiver.Calendar().LastEventUpdateTime;
    if (!last || *last <= Clock::UtcNow().AddDays(-1))
        return true;
    const qsizetype named = changes.AddUpdateHrefs.size();
    if (named == 0)
        return false;
    const QHash<QString, QString> storedTags = receiver.GetChangeMarkers();
    for (auto tag = changes.ETags.cbegin(); tag != changes.ETags.cend(); ++tag) {
        if (!tag.value().isEmpty() && storedTags.value(tag.key()) == tag.value() && !collection.HasWritten(tag.key()))
            return true;
    }
    return named >= 2 && 2 * named >= storedTags.size();
}

/// A member that the server lists but has failed to give in passing, at `Times` synchronisations in a row, the first
/// at `Since`.
struct UnreadMember
{
    /// As listed then.
    QString ETag;
    int Times = 0;
    DateTime Since;
    bool IsTold = false;
};

/// What a calendar's `SyncState` holds: the server's change marker; the members that the server refused to give and
/// that the user has been told of, each by its `ResourcePath` with its entity tag as listed then; and the members that
/// it failed to give in passing, which are asked for on their own at each synchronisation, so that the marker moves on
/// meanwhile. Without such members it is the marker alone, as stored before there were any.
struct CalendarSyncState
{
    QString Marker;
    QHash<QString, QString> NotGiven;
    QHash<QString, UnreadMember> Unread;

    /// A line each after the marker. Of a member refused: its href in the form sent, a blank, and the tag. Of one not
    /// yet read: "?" and its href, the times, the ticks of the first, whether it was told of ("told" or "-"), and the
    /// tag, each after a blank. An href in that form holds neither blank nor "?".
    static CalendarSyncState Read(const QString& stored)
    {
        const QStringList lines = stored.split(u'\n');
        CalendarSyncState state{lines.front(), {}, {}};
        for (const QString& line : lines.mid(1)) {
            if (!line.startsWith(u'?')) {
                state.NotGiven.insert(Dav::ResourcePath(line.section(u' ', 0, 0)), line.section(u' ', 1));
                continue;
            }
            const UnreadMember member{line.section(u' ', 4), std::max(line.section(u' ', 1, 1).toInt(), 1),
                                      DateTime::FromTicks(line.section(u' ', 2, 2).toLongLong(), DateTimeKind::Utc),
                                      line.section(u' ', 3, 3) == u"told"};
            state.Unread.insert(Dav::ResourcePath(line.section(u' ', 0, 0).mid(1)), member);
        }
        return state;
    }

    QString Written() const
    {
        const auto href = [](const QString& path) { return QString::fromLatin1(QUrl::toPercentEncoding(path, "/")); };
        QStringList lines;
        for (auto member = NotGiven.cbegin(); member != NotGiven.cend(); ++member)
            lines += href(member.key()) + u' ' + member.value();
        for (auto member = Unread.cbegin(); member != Unread.cend(); ++member) {
            const UnreadMember& unread = member.value();
            lines += QStringList{u'?' + href(member.key()), QString::number(unread.Times),
                                 QString::number(unread.Since.Ticks()), unread.IsTold ? "told" : "-", unread.ETag}
                         .join(u' ');
        }
        lines.sort();
        lines.prepend(Marker);
        return lines.join(u'\n');
    }

    /// What the server no longer holds, or has now given.
    void Forget(const QString& path)
    {
        NotGiven.remove(path);
        Unread.remove(path);
    }
};

/// Adds to the changes what a listing of every member shows: what the server holds in another version than the one
/// stored, or that is not stored at all, and what it no longer holds. What the changes name already stays as they say.
/// A member whose tag the server does not give is read when nothing is stored for it, and otherwise kept as stored: its
/// version cannot be told, and a server that fails to give its tag may fail to give the rest too. A member that the
/// server refused to give counts as stored in the version that it was refused in. What the state remembers is forgotten
/// once it is no longer listed. With `readsAll` every member is read again.
void CompareWithStored(const std::vector<Dav::DavResource>& members, Dav::SyncChanges& changes,
                       CalendarReceiver& receiver, CalendarSyncState& state, bool readsAll = false)
{
    QHash<QString, QString>& notGiven = state.NotGiven;
    QSet<QString> named = PathsOf(changes.AddUpdateHrefs) + PathsOf(changes.DeletedHrefs);
    QSet<QString> listed = named;
    QHash<QString, QString> storedTags = receiver.GetChangeMarkers();
    for (const Dav::DavResource& member : members) {
        const QString path = Dav::ResourcePath(member.HRef);
        listed += path;
        if (named.contains(path))
            continue;
        named += path;
        const auto stored = storedTags.constFind(path);
        const bool isStored = stored != storedTags.cend();
        const auto refused = notGiven.constFind(path);
        const bool isKnown = isStored || refused != notGiven.cend();
        const bool differs = !isKnown || (!member.ETag.isEmpty() && (isStored ? *stored : *refused) != member.ETag);
        if (readsAll || differs) {
            changes.AddUpdateHrefs += member.HRef;
            changes.ETags.insert(path, member.ETag);
        }
        if (isStored)
            storedTags.erase(stored);
    }
    for (auto stored = storedTags.cbegin(); stored != storedTags.cend(); ++stored) {
        if (!named.contains(stored.key()))
            changes.DeletedHrefs += QUrl::toPercentEncoding(stored.key(), "/");
    }
    notGiven.removeIf([&](const auto& member) { return !listed.contains(member.key()); });
    state.Unread.removeIf([&](const auto& member) { return !listed.contains(member.key()); });
}

/// The members that an answer listing all of them gives, with their tags.
std::vector<Dav::DavResource> MembersIn(const Dav::SyncChanges& changes)
{
    std::vector<Dav::DavResource> members;
    for (const QString& href : changes.AddUpdateHrefs)
        members.push_back({href, changes.ETags.value(Dav::ResourcePath(href)), std::nullopt});
    return members;
}

/// A member that the server lists but refuses to give is said once, and the token moves past it: it is asked for again
/// when it changes, and said again only if it is refused in another version than before. Where the listing gave no
/// tag, nothing tells that it has changed. Where an earlier version of it is stored, that version stays shown.
void TellNotGiven(CalendarReceiver& receiver, const Dav::DavResource& member, const QString& listedTag,
                  CalendarSyncState& state)
{
    const QString path = Dav::ResourcePath(member.HRef);
    state.Unread.remove(path);
    const auto told = state.NotGiven.constFind(path);
    if (told != state.NotGiven.cend() && (listedTag.isEmpty() || *told == listedTag))
        return;
    state.NotGiven.insert(path, listedTag);
    const bool isShown = receiver.GetProviderIDs().contains(path);
    receiver.Result().AddMessage(Localizer::GetString(isShown ? "EventChangeNotGiven" : "EventNotGiven",
                                                      path.section(u'/', -1, -1, QString::SectionSkipEmpty),
                                                      QString::number(static_cast<int>(*member.RefusedStatus))),
                                 member.HRef);
}

/// A member that the server fails to give in passing is remembered, and asked for on its own at each synchronisation
/// until it is given or no longer listed, while the token moves on, so that the rest of the calendar stays incremental.
/// Failing at the third synchronisation in a row, or for a day, it is said once: as not shown, or, where an earlier
/// version of it is stored, as that version being shown.
void NoteUnread(CalendarReceiver& receiver, const Dav::DavResource& member, const QString& listedTag,
                CalendarSyncState& state)
{
    constexpr int kTimesBeforeTold = 3;
    const QString path = Dav::ResourcePath(member.HRef);
    const DateTime now = Clock::UtcNow();
    UnreadMember& unread = state.Unread[path];
    if (unread.Times == 0)
        unread.Since = now;
    ++unread.Times;
    if (!listedTag.isEmpty())
        unread.ETag = listedTag;
    if (unread.IsTold || (unread.Times < kTimesBeforeTold && now - unread.Since < TimeSpan::FromDays(1)))
        return;
    unread.IsTold = true;
    const bool isShown = receiver.GetProviderIDs().contains(path);
    receiver.Result().AddMessage(Localizer::GetString(isShown ? "EventChangeNotRead" : "EventNotRead",
                                                      path.section(u'/', -1, -1, QString::SectionSkipEmpty),
                                                      QString::number(unread.Times)),
                                 member.HRef);
}

/// The members that the server answered "not found" or "gone" on their own and that it no longer lists: deleted since
/// the listing, as by another client. Some servers answer so for a member that they know only in another form, so the
/// server's own listing tells, read only when such an answer comes.
QSet<QString> GoneSinceListed(const Dav::CalDavServerCalendar& collection,
                              const std::vector<Dav::DavResource>& resources)
{
    const auto isNotFound = [](const Dav::DavResource& resource) {
        return resource.RefusedStatus == HttpStatusCode::NotFound || resource.RefusedStatus == HttpStatusCode::Gone;
    };
    QSet<QString> gone;
    for (const Dav::DavResource& resource : resources) {
        if (isNotFound(resource))
            gone += Dav::ResourcePath(resource.HRef);
    }
    if (gone.isEmpty())
        return gone;
    for (const Dav::DavResource& member : collection.GetMemberETags())
        gone.remove(Dav::ResourcePath(member.HRef));
    return gone;
}

/// For a calendar without sync tokens, whose collection tag takes the token's place. False when the tag is unchanged.
bool ChangesByTags(const Dav::CalDavServerCalendar& collection, Dav::SyncChanges& changes, CalendarReceiver& receiver,
                   CalendarSyncState& state)
{
    const QString lastTag = receiver.Calendar().SyncState;
    changes.SyncToken = collection.GetCalendarCTag();
    if (!lastTag.isEmpty() && changes.SyncToken == lastTag)
        return false;
    CompareWithStored(collection.GetAllETags(), changes, receiver, state, lastTag.isEmpty());
    return true;
}

std::vector<ProviderItem> ItemsOf(std::vector<ICal::Event> events)
{
    return {std::move_iterator(events.begin()), std::move_iterator(events.end())};
}

/// For a server copy that may not be read, or not as it should.
void KeepReceived(ChangeEndedException& ended, const CachedAppointment& appointment)
{
    ended.Master = appointment.ProviderItem();
    ended.Occurrences = appointment.ModifiedOrDeletedOccurences;
}

ChangeEndedException Ended(ChangeEndedException::Cause cause, std::optional<Dav::EventAndModifications> server)
{
    ChangeEndedException ended(cause);
    if (server) {
        ended.Master = std::move(server->Master);
        ended.Occurrences = ItemsOf(std::move(server->Modifications));
    }
    return ended;
}

/// An occurrence edit names its occurrence by the start that it had in the series. Where the series has moved
/// elsewhere, no occurrence has that start any more: an override or exclusion written for it would match nothing.
void RequireOccurrence(const CachedAppointment& series, Dav::EventAndModifications& server, DateTime originalStart)
{
    if (!EventEdits::IsOccurrenceOf(series, server, originalStart))
        throw Ended(ChangeEndedException::Cause::ChangedMeanwhile, std::move(server));
}

} // namespace

CalDavAccount::CalDavAccount(const CalDavKind& kind) : AccountProviderBase(RecordsOf(kind)), kind_(kind) {}

ProviderAccountInfo CalDavAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    server_.emplace(GetDavConnection(kind_.GetCalDavServerUrl(securityInfo), securityInfo));

    // A sign-in with OAuth has no user name, and only the principal tells its users apart.
    const bool byUserName = ApplicationSettings::Instance().UseNewCaldavAccountId() && !securityInfo.UserName.isEmpty();
    const QString user = byUserName ? securityInfo.UserName.toLower() : server_->GetCurrentUserPrincipal();
    return {securityInfo.UserName, user + u'|' + securityInfo.ServerUrl.toLower(),
            Localizer::GetString("ProviderTitle" + EnumName(kind_.AccountType))};
}

std::optional<int> CalDavAccount::BackgroundSyncIntervalInMinutes() const
{
    auto& settings = ApplicationSettings::Instance();
    return kind_.AccountType == Brevant::AccountType::iCloud ? settings.ICloudBackgroundSyncIntervalInMinutes()
                                                             : settings.CaldavBackgroundSyncIntervalInMinutes();
}

CaldavAccountOptions CalDavAccount::Options() const
{
    if (const QString stored = AccountOptions(); kind_.HasOptions() && !stored.isEmpty())
        return JsonUtility::DecodeJson<CaldavAccountOptions>(stored);
    return {};
}

std::shared_ptr<Dav::DavConnection> CalDavAccount::GetDavConnection(const QUrl& url,
                                                                    const Brevant::AccountSecurityInfo& securityInfo)
{
    if (kind_.UsesOAuth())
        return std::make_shared<Dav::DavGoogleConnection>(CancellationToken(), url,
                                                          TokenSource(GoogleCalDavSignin(), securityInfo));
    return std::make_shared<Dav::DavBasicConnection>(CancellationToken(), url, securityInfo.UserName,
                                                     securityInfo.Password);
}

const Dav::CalDavServerCalendar& CalDavAccount::CollectionOf(const CachedCalendar& calendar)
{
    return server_.value().GetCalendar(calendar.ProviderCalendarID);
}

std::unique_ptr<CachedAppointment> CalDavAccount::NewAppointment() const
{
    return std::make_unique<CachedCalDavAppointment>();
}

CalendarFeatures CalDavAccount::GetCalendarFeatures(const ProviderItem& calendar) const
{
    return {calendar && calendar.As<Dav::CalendarProperties>().IsAddAllowed(), kind_.Supported(), std::nullopt};
}

IContact CalDavAccount::MapContact(const ProviderItem& item) const
{
    const VCard& card = item.As<VCard>();
    IContact contact;
    contact.DisplayName = card.Name;
    contact.EmailAddress = card.EMails.value(0);
    if (card.BirthDay) {
        contact.HasBirthDate = true;
        contact.BirthDateMonth = card.BirthDay->Month();
        contact.BirthDateDay = card.BirthDay->Day();
        if (card.BirthDay->Year() >= kEarliestBirthYear)
            contact.BirthDateYear = card.BirthDay->Year();
    }
    return contact;
}

void CalDavAccount::CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const
{
    SetRecurrenceInfoExactDate(recurrenceInfo, true);
}

ProviderCalendarList CalDavAccount::GetProviderCalendarList()
{
    Dav::CalendarListing listing;
    if (Options().ServerUrlType == ServerUrlType::FullyQualified) {
        const QString url = AccountSecurityInfo().ServerUrl.trimmed();
        listing.Calendars.push_back(server_.value().GetCalendar(url.endsWith(u'/') ? url : url + u'/').Properties());
    } else {
        listing = server_.value().GetCalendars();
    }

    ProviderCalendarList list;
    for (const Dav::CalendarProperties& calendar : listing.Calendars)
        list.push_back({calendar.HRef, calendar.Name, {}, calendar, Category::PersonalCategoryDefaultID});
    for (const auto& [href, statusCode] : listing.Unreadable)
        list.push_back({.CalendarID = href, .ListingError = "status " + QString::number(statusCode)});
    return list;
}

void CalDavAccount::SyncReceiveCalendarFromProvider(CalendarReceiver& receiver)
{
    CachedCalendar& calendar = receiver.Calendar();
    const Dav::CalDavServerCalendar& collection = CollectionOf(calendar);
    CalendarSyncState state = CalendarSyncState::Read(calendar.SyncState);
    calendar.SyncState = state.Marker;
    Dav::SyncChanges changes;
    bool isCompared = true;
    if (!collection.SupportsSyncToken()) {
        isCompared = ChangesByTags(collection, changes, receiver, state);
    } else {
        // A token cleared here, as for a new calendar, asks for everything again.
        const bool readsAll = calendar.SyncState.isEmpty();
        bool wasRefused = false;
        changes = ChangesByToken(collection, calendar.SyncState, receiver, wasRefused,
                                 CalendarSyncState{{}, state.NotGiven, state.Unread}.Written());
        if (changes.ListsAllMembers) {
            const std::vector<Dav::DavResource> members = MembersIn(changes);
            changes.AddUpdateHrefs.clear();
            changes.ListsAllMembers = false;
            CompareWithStored(members, changes, receiver, state, readsAll);
        } else if (wasRefused || IsListingDue(changes, collection, receiver)) {
            CompareWithStored(collection.GetMemberETags(), changes, receiver, state);
        } else {
            isCompared = false;
        }
    }
    for (const QString& href : changes.DeletedHrefs)
        state.Forget(Dav::ResourcePath(href));

    // Everything is fetched first: when an answer breaks off, the store stays as it was. What the server failed to
    // give before is asked for again on its own, unless the changes name it anyway.
    std::vector<Dav::DavResource> resources = collection.GetAllEventContent(changes.AddUpdateHrefs);
    const QSet<QString> named = PathsOf(changes.AddUpdateHrefs);
    QStringList unread;
    for (auto member = state.Unread.cbegin(); member != state.Unread.cend(); ++member) {
        if (!named.contains(member.key()))
            unread += QUrl::toPercentEncoding(member.key(), "/");
    }
    unread.sort();
    std::ranges::move(collection.GetEachEventContent(unread), std::back_inserter(resources));
    const QSet<QString> gone = GoneSinceListed(collection, resources);

    for (const QString& href : changes.DeletedHrefs)
        receiver.SyncReceiveAppointmentDelete(Dav::ResourcePath(href));

    bool mustAskAgain = false;
    for (const Dav::DavResource& resource : resources) {
        const QString path = Dav::ResourcePath(resource.HRef);
        const QString listedTag = changes.ETags.value(path, state.Unread.value(path).ETag);
        if (gone.contains(path)) {
            receiver.SyncReceiveAppointmentDelete(path);
            state.Forget(path);
        } else if (resource.RefusedStatus) {
            TellNotGiven(receiver, resource, listedTag, state);
        } else if (!resource.Data) {
            NoteUnread(receiver, resource, listedTag, state);
        } else {
            state.Forget(path);
            std::optional<Dav::EventAndModifications> event;
            receiver.GuardItem([&] { event = Dav::EventAndModifications::Decode(resource); });
            QUuid refused;
            if (event && IsStillBeingAdded(event->Master, calendar, refused))
                mustAskAgain = true;
            else if (event)
                ProcessEvent(receiver, std::move(*event), refused);
        }
    }
    if (!mustAskAgain) {
        state.Marker = changes.SyncToken;
        if (isCompared)
            calendar.LastEventUpdateTime = Clock::UtcNow();
    } else {
        // As it is now: a token that the server refused is gone.
        state.Marker = calendar.SyncState;
    }
    calendar.SyncState = state.Written();
}

namespace {

/// Of several RRULEs only the last is followed, and an EXRULE, which RFC 5545 deprecates, not at all: said when the
/// event arrives. Both go back to the server as they came.
void TellRulesNotFollowed(CalendarReceiver& receiver, const ICal::Event& master)
{
    const QString subject = master.Summary.value_or(QString());
    const QString name = subject.isEmpty() ? Localizer::GetString("NoSubject") : subject;
    if (master.Recurrences.size() > 1)
        receiver.Result().AddMessage(
            Localizer::GetString("SeveralRulesNotFollowed", name, QString::number(master.Recurrences.size())),
            master.HRef);
    if (std::ranges::any_of(master.Properties, [](const auto& line) { return line.Name == u"EXRULE"; }))
        receiver.Result().AddMessage(Localizer::GetString("ExclusionRuleNotFollowed", name), master.HRef);
}

} // namespace

void CalDavAccount::ProcessEvent(CalendarReceiver& receiver, Dav::EventAndModifications resource,
                                 const QUuid& refusedAddition) const
{
    // An event whose EXDATE takes away its one start shows nothing, as a cancelled one.
    if (resource.Master.Status == ICal::Statuses::CANCELLED || resource.Master.ExcludesItsStart())
        return receiver.SyncReceiveAppointmentDelete(Dav::ResourcePath(resource.Master.HRef));

    // An appointment stands for one resource, so of occurrences given without their series the first stands for the
    // others, which it keeps to write back with it.
    if (resource.Master.RecurrenceID && !resource.Modifications.empty()) {
        const QString subject = resource.Master.Summary.value_or(QString());
        receiver.Result().AddMessage(
            Localizer::GetString("OccurrencesWithoutSeries", QString::number(resource.Modifications.size() + 1),
                                 subject.isEmpty() ? Localizer::GetString("NoSubject") : subject),
            resource.Master.HRef);
    }
    TellRulesNotFollowed(receiver, resource.Master);
    resource.Master.AccountEmail = ProviderAccountEMail();
    for (ICal::Event& occurrence : resource.Modifications)
        occurrence.AccountEmail = resource.Master.AccountEmail;
    receiver.SyncReceiveAppointmentCreateOrUpdate(std::move(resource.Master),
                                                  ItemsOf(std::move(resource.Modifications)), refusedAddition);
}

/// The server has taken an addition whose answer was lost, and the user may have deleted it since. Storing its copy
/// would show the appointment twice, or again. A refused addition is not on its way: the server's copy takes its place.
bool CalDavAccount::IsStillBeingAdded(const ICal::Event& event, const CachedCalendar& calendar, QUuid& refused) const
{
    const QUuid id = QUuid::fromString(event.UID.value_or(QString()));
    const auto stored = id.isNull() ? std::nullopt : GetAppointmentByModelId({id, std::nullopt});
    if (!stored || stored->Calendar.CalendarID != calendar.CalendarID)
        return false;
    const bool isAdded = stored->SyncOperation == SyncOperation::ToBeAdded;
    if (isAdded && stored->SyncStatus == AppointmentSyncStatus::Error)
        refused = id;
    return stored->SyncStatus == AppointmentSyncStatus::None &&
           (isAdded || stored->SyncOperation == SyncOperation::ToBeDeleted);
}

void CalDavAccount::SyncReceiveContactsFromProvider(ContactReceiver& receiver)
{
    const auto book =
        Dav::CardDavServer(GetDavConnection(kind_.GetCardDavServerUrl(), AccountSecurityInfo())).GetFirstAddressbook();
    if (!book)
        return;
    bool wasRefused = false;
    const Dav::SyncChanges changes = ChangesByToken(*book, receiver.LastContactsSyncState, receiver, wasRefused);
    const std::vector<Dav::DavResource> resources = book->GetAllContactContent(changes.AddUpdateHrefs);

    for (const QString& href : changes.DeletedHrefs)
        receiver.SyncReceiveContactDelete(Dav::ResourcePath(href));
    if (changes.ListsAllMembers)
        receiver.DeleteAllExcept(PathsOf(changes.AddUpdateHrefs));

    // A card that the server fails to give in passing keeps the token where it was, so that it is asked for again.
    // One that it refuses for good lets the token move on: a card is no calendar event, and reading the whole address
    // book again at every synchronisation would not bring it.
    bool mustAskAgain = false;
    for (const Dav::DavResource& resource : resources) {
        if (resource.RefusedStatus) {
            Logger::LogWarning("The server refuses to give the card " + resource.HRef + ": status " +
                               QString::number(static_cast<int>(*resource.RefusedStatus)));
            continue;
        }
        if (!resource.Data) {
            mustAskAgain = true;
            continue;
        }
        std::optional<VCard> card;
        receiver.GuardItem([&] { card = Dav::CardDavServerAddressbook::Decode(resource); });
        if (card)
            receiver.SyncReceiveContactCreateOrUpdate(std::move(*card));
    }
    if (!mustAskAgain)
        receiver.LastContactsSyncState = changes.SyncToken;
}

ProviderItem CalDavAccount::SyncSendAppointmentAddToProvider(CachedAppointment& appointment)
{
    const Dav::CalDavServerCalendar& collection = CollectionOf(appointment.Calendar);
    Dav::EventAndModifications resource = EventEdits::NewResource(appointment, ProviderAccountEMail());
    try {
        collection.Add(resource, Options().WriteTimeZones);
        ReadWhatWasWritten(collection, resource);
        appointment.ModifiedOrDeletedOccurences = ItemsOf(std::move(resource.Modifications));
        return std::move(resource.Master);
    } catch (const Dav::DavAccountRequestException& error) {
        MeetOnlyAConflict(error, appointment, 1);
    }
    // The address is taken: by this addition, made before, whose answer was lost, and which may have been changed
    // since. That copy was never received, so the user's values go onto it as any change does.
    auto server = Fetch(collection, resource.Master.HRef);
    if (!server) {
        // Nothing is there after all: the server, or a proxy before it, misread the condition.
        collection.Update(resource, Options().WriteTimeZones);
        ReadWhatWasWritten(collection, resource);
        appointment.ModifiedOrDeletedOccurences = ItemsOf(std::move(resource.Modifications));
        return std::move(resource.Master);
    }
    const auto onto = [&](Dav::EventAndModifications copy) {
        return std::optional(EventEdits::AsAdditionOnto(appointment, std::move(copy)));
    };
    if (appointment.MapToAppointmentFieldValues(server->Master) == appointment.CurrentFieldValues()) {
        appointment.ModifiedOrDeletedOccurences = ItemsOf(std::move(server->Modifications));
        return std::move(server->Master);
    }
    WriteBack(appointment, *onto(std::move(*server)), onto, ChangeEndedException::Cause::DeletedMeanwhile);
    return appointment.ProviderItem();
}

ProviderItem CalDavAccount::SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment)
{
    WriteBack(
        appointment, EventEdits::WithPendingValues(appointment),
        [&](Dav::EventAndModifications server) {
            return EventEdits::WithPendingValues(appointment, std::move(server));
        },
        ChangeEndedException::Cause::DeletedMeanwhile);
    return appointment.ProviderItem();
}

void CalDavAccount::SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment)
{
    const Dav::CalDavServerCalendar& collection = CollectionOf(appointment.Calendar);
    ICal::Event event;
    if (!appointment.ProviderItem().ID().isEmpty()) {
        event = appointment.ProviderItem().As<ICal::Event>();
    } else {
        // Deleted before its addition was answered: the server may have it where the addition put it.
        event.HRef = collection.PathOf(appointment.UniqueModelID.ID.toString(QUuid::WithoutBraces));
    }
    if (event.ETag.isEmpty()) {
        // Without the tag of the copy that the user deleted, the deletion would also take what changed elsewhere.
        auto server = Fetch(collection, event.HRef);
        if (!server)
            return;
        if (!IsAsKnown(appointment, *server))
            throw Ended(ChangeEndedException::Cause::ChangedMeanwhile, std::move(server));
        event.ETag = server->Master.ETag;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            IgnoreNotFound([&] { collection.Delete(event); });
            return;
        } catch (const Dav::DavAccountRequestException& error) {
            MeetOnlyAConflict(error, appointment, attempt);
        }
        auto server = Fetch(collection, event.HRef);
        if (!server)
            return;
        if (server->Master.ETag != event.ETag)
            throw Ended(ChangeEndedException::Cause::ChangedMeanwhile, std::move(server));
        // It refuses the very tag that it gives.
        event.ETag.clear();
    }
}

void CalDavAccount::SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                                  const CachedAppointmentOccurrenceFields& occurrence)
{
    WriteBack(
        series, EventEdits::WithChangedOccurrence(series, occurrence),
        [&](Dav::EventAndModifications server) {
            RequireOccurrence(series, server, occurrence.OriginalStartDateTime);
            return EventEdits::WithChangedOccurrence(series, occurrence, std::move(server));
        },
        ChangeEndedException::Cause::DeletedMeanwhile);
}

void CalDavAccount::SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment& series,
                                                                    const CachedAppointmentOccurrenceFields& occurrence)
{
    const DateTime start = occurrence.OriginalStartDateTime;
    WriteBack(
        series, EventEdits::WithoutOccurrence(series, start),
        [&](Dav::EventAndModifications server) {
            RequireOccurrence(series, server, start);
            return EventEdits::WithoutOccurrence(series, start, std::move(server));
        },
        ChangeEndedException::Cause::ChangedMeanwhile);
}

/// Every edit rewrites the whole resource, so the next one has to start from what this one wrote. When the server's
/// copy has changed since the appointment's was received, the edit is made again on that copy; so it is too when the
/// tag of the appointment's copy is not known, as the write would otherwise overwrite whatever is there.
void CalDavAccount::WriteBack(CachedAppointment& appointment, Dav::EventAndModifications resource, const Rebase& rebase,
                              ChangeEndedException::Cause whenNoLongerApplies)
{
    const Dav::CalDavServerCalendar& collection = CollectionOf(appointment.Calendar);
    const QString href = resource.Master.HRef;
    const auto onServersCopy = [&](const QString& sentTag) {
        auto server = Fetch(collection, href);
        if (!server)
            throw Ended(ChangeEndedException::Cause::DeletedMeanwhile, std::nullopt);
        const bool refusesItsOwnTag = !sentTag.isEmpty() && server->Master.ETag == sentTag;
        auto rebased = rebase(*server);
        if (!rebased)
            throw Ended(whenNoLongerApplies, std::move(server));
        if (refusesItsOwnTag)
            rebased->Master.ETag.clear();
        return std::move(*rebased);
    };
    if (resource.Master.ETag.isEmpty())
        resource = onServersCopy({});
    for (int attempt = 1;; ++attempt) {
        const QString sentTag = resource.Master.ETag;
        try {
            collection.Update(resource, Options().WriteTimeZones);
            break;
        } catch (const Dav::DavAccountRequestException& error) {
            MeetOnlyAConflict(error, appointment, attempt);
        }
        resource = onServersCopy(sentTag);
    }
    ReadWhatWasWritten(collection, resource);
    appointment.ModifiedOrDeletedOccurences = ItemsOf(std::move(resource.Modifications));
    appointment.SetProviderItem(std::move(resource.Master));
}

/// A server that stores something other than it was sent answers the write without an entity tag (RFC 4791, 5.3.4),
/// and some proxies drop the tag. Then the server's copy is read with its tag, so that the next change is made on it.
/// Where that fails, the tag stays unknown, and the next change reads the copy first.
void CalDavAccount::ReadWhatWasWritten(const Dav::CalDavServerCalendar& collection,
                                       Dav::EventAndModifications& resource) const
{
    if (!resource.Master.ETag.isEmpty())
        return;
    try {
        if (auto server = Fetch(collection, resource.Master.HRef); server && !server->Master.ETag.isEmpty())
            resource = std::move(*server);
    } catch (const Dav::DavAccountRequestException& error) {
        Logger::LogWarning("The written event could not be read again: " + error.ToString());
    } catch (const Dav::DavException& error) {
        Logger::LogWarning("The written event could not be read again: " + error.ToString());
    }
}

/// Whether the server's copy still holds, master and overrides alike, what this device last knew of it: what it
/// received, or, of an addition whose answer was lost, what that addition sent. Only what the device maps counts.
bool CalDavAccount::IsAsKnown(const CachedAppointment& appointment, const Dav::EventAndModifications& server) const
{
    const bool isUnanswered = appointment.ProviderItem().ID().isEmpty();
    const std::vector<ProviderItem> occurrences =
        isUnanswered ? ItemsOf(EventEdits::NewResource(appointment, ProviderAccountEMail()).Modifications)
                     : appointment.ModifiedOrDeletedOccurences;
    const CachedAppointmentFields& master =
        isUnanswered ? appointment.CurrentFieldValues() : appointment.ProviderFieldValues();
    if (appointment.MapToAppointmentFieldValues(server.Master) != master ||
        server.Modifications.size() != occurrences.size())
        return false;
    std::vector<CachedAppointmentFields> received;
    for (const ProviderItem& occurrence : occurrences)
        received.push_back(appointment.MapToAppointmentFieldValues(occurrence));
    return std::ranges::all_of(server.Modifications, [&](const ICal::Event& occurrence) {
        const auto found = std::ranges::find(received, appointment.MapToAppointmentFieldValues(occurrence));
        if (found == received.end())
            return false;
        received.erase(found);
        return true;
    });
}

std::optional<Dav::EventAndModifications> CalDavAccount::Fetch(const Dav::CalDavServerCalendar& collection,
                                                               const QString& href) const
{
    auto resource = collection.Fetch(href);
    if (resource) {
        resource->Master.AccountEmail = ProviderAccountEMail();
        for (ICal::Event& occurrence : resource->Modifications)
            occurrence.AccountEmail = resource->Master.AccountEmail;
    }
    return resource;
}

/// A refusal ends the change: the server's copy is shown again, and the calendar's rights are read again, as the user
/// may no longer write there. Called while the refusal is being handled.
/// Inside the handler of a failed write: a refusal ends the change, and anything but a conflict that may still be met
/// on the server's copy goes on as the error it is.
void CalDavAccount::MeetOnlyAConflict(const Dav::DavAccountRequestException& error,
                                      const CachedAppointment& appointment, int attempt)
{
    if (IsRefusal(error))
        EndRefusedChange(appointment);
    if (!error.HasHttpStatusCode(HttpStatusCode::PreconditionFailed) || attempt == kWriteAttempts)
        throw;
}

void CalDavAccount::EndRefusedChange(const CachedAppointment& appointment)
{
    ChangeEndedException ended(ChangeEndedException::Cause::Refused, std::current_exception());
    const CachedCalendar& calendar = appointment.Calendar;
    QString href = appointment.ProviderItem().ID();
    // An addition whose answer was lost has no copy here, but the server may hold it where the addition put it. Only
    // what the server does not hold stays on this device alone.
    if (href.isEmpty())
        href = CollectionOf(calendar).PathOf(appointment.UniqueModelID.ID.toString(QUuid::WithoutBraces));
    try {
        if (auto server = Fetch(CollectionOf(calendar), href)) {
            ended.Master = std::move(server->Master);
            ended.Occurrences = ItemsOf(std::move(server->Modifications));
        }
    } catch (const Dav::DavAccountRequestException& error) {
        if (!error.HasHttpStatusCode(HttpStatusCode::Forbidden))
            throw;
        KeepReceived(ended, appointment);
    } catch (const Dav::DavException&) {
        KeepReceived(ended, appointment);
    }
    try {
        ended.Calendar = server_.value().ReadCalendarAgain(calendar.ProviderCalendarID).Properties();
    } catch (const Dav::DavAccountRequestException&) {
        // Not even its properties may be read now: the calendar list tells what has become of it.
    } catch (const Dav::DavException&) {
    }
    throw ended;
}

} // namespace Brevant
