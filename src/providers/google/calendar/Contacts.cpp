// The contacts of a Google account, which give its birthdays and the people to invite.
#include "platform/DeploymentSettings.h"
#include "providers/google/calendar/GoogleAccount.h"

#include <QSet>

namespace Brevant::Google {
namespace {

using namespace PersonExtensions;

constexpr int kPageSize = 950;
// With 950 contacts a page, this allows 23,750. A 26th page makes the read fail, even if it is the
// last.
constexpr int kMaxPages = 25;

// A contact with neither a birthday nor an e-mail address is not kept.
bool IsUseful(const Person& person)
{
    return HasBirthDay(&person) || HasEMail(&person);
}

/// The service forgets a sync token after a while, and says so in one of these.
bool IsRefusedSyncToken(const AccountRequestException& error)
{
    return error.HasHttpStatusCode(HttpStatusCode::BadRequest) || error.HasHttpStatusCode(HttpStatusCode::Gone) ||
           error.HasHttpStatusCode(HttpStatusCode::NotFound);
}

} // namespace

IContact GoogleAccount::MapContact(const ProviderItem& contact) const
{
    const auto& person = contact.As<Person>();
    IContact mapped{.DisplayName = GetDisplayName(&person), .EmailAddress = GetEMail(&person)};
    if (const auto birthday = GetBirthDay(&person)) {
        mapped.HasBirthDate = true;
        mapped.BirthDateMonth = birthday->month;
        mapped.BirthDateDay = birthday->day;
        // A year of 0 means that the birthday has no year, so BirthDateYear stays unset.
        if (birthday->year != 0)
            mapped.BirthDateYear = birthday->year;
    }
    mapped.OpenInBrowserUrl = DeploymentSettings::GetUrl("Google/ContactsUrl", "/contact/" + GetID(&person));
    return mapped;
}

// Reads all pages first and applies them afterwards. With a sync token the service reports only
// changes; without one the result is the whole list, and whatever is not in it gets deleted.
void GoogleAccount::SyncReceiveContactsFromProvider(ContactReceiver& receiver)
{
    const GoogleApi api = Api();
    std::vector<Person> persons;
    QString syncToken = receiver.LastContactsSyncState;
    bool fullSync = syncToken.isEmpty();
    QString pageToken;
    int loopCount = 0;

    do {
        ConnectionsResponse page;
        try {
            page = api.GetContacts(kPageSize, syncToken, pageToken);
        } catch (const AccountRequestException& error) {
            // Without a token the refusal has another cause, so it goes to the caller. The token
            // is empty after a restart, which means there is no second one.
            if (syncToken.isEmpty() || !IsRefusedSyncToken(error))
                throw;
            // A full read from the start: one that began midway would remove the contacts of the pages it skipped.
            syncToken.clear();
            fullSync = true;
            persons.clear();
            pageToken.clear();
            page = api.GetContacts(kPageSize, syncToken, pageToken);
        }
        CheckCancelled();

        for (Person& person : page.connections.value_or(std::vector<Person>())) {
            // Entries without metadata are dropped here; the change branch below relies on this
            // when it reads `deleted` unchecked.
            if (person.metadata && person.metadata->objectType == QLatin1String(PersonMetaData::OBJECTTYPE_PERSON))
                persons.push_back(std::move(person));
        }
        pageToken = page.nextPageToken;
        // The service gives the next sync token with the last page. Until then the old one must go
        // with every page request.
        if (pageToken.isEmpty())
            syncToken = page.nextSyncToken;
        if (++loopCount > kMaxPages)
            throw Exception(QString("Google contacts loop detection error %1").arg(loopCount));
    } while (!pageToken.isEmpty());

    LogSync(QString("Contacts Sync Response change count: %1").arg(persons.size()));
    if (fullSync) {
        QSet<QString> kept;
        for (const Person& person : persons) {
            if (!IsUseful(person) || GetID(&person).isEmpty())
                continue;
            kept.insert(GetID(&person));
            receiver.SyncReceiveContactCreateOrUpdate(person);
        }
        // Contacts that lost their birthday and address are not in `kept`, so they are removed as
        // well.
        receiver.DeleteAllExcept(kept);
    } else {
        for (const Person& person : persons) {
            if (GetID(&person).isEmpty())
                continue;
            // A changed contact that is no longer useful is deleted just like one the service
            // reports as deleted.
            if (!person.metadata->deleted && IsUseful(person))
                receiver.SyncReceiveContactCreateOrUpdate(person);
            else
                receiver.SyncReceiveContactDelete(GetID(&person));
        }
    }
    // Set last: if anything above throws, the old token remains and the next sync reads the same
    // changes again.
    receiver.LastContactsSyncState = syncToken;
}

} // namespace Brevant::Google
