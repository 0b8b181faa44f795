#pragma once

#include "model/accounts/AccountType.h"

#include <QString>

namespace Brevant {

enum class AnalyticsEventAction;
struct OAuth2Client;

/// A Microsoft account is reached through Graph or through the older Outlook REST interface. The two are dialects of
/// one protocol: this folder speaks Outlook's, and a `Dialect` says where Graph's differs.
namespace Microsoft {

/// A collection whose changes can be followed.
struct Feed
{
    /// Where a full read starts. {0} is the calendar or list; {1} and {2} are the ends of a calendar's window.
    const char* Path;
    /// The "Prefer" header of every page; {0} is the device's zone.
    const char* Prefer;
    /// The error for a read of more pages than this begins with the name.
    int MaxPages;
    const char* Name;
};

/// In the paths {0} is a list and {1} a task.
struct TaskPaths
{
    const char* Lists;
    const char* List;
    const char* Tasks;
    const char* TaskToUpdate;
    const char* TaskToDelete;
};

struct Dialect
{
    Brevant::AccountType AccountType;
    const char* HostSetting;
    const char* ApiPath;
    OAuth2Client (*CalendarSignIn)();
    OAuth2Client (*TasksSignIn)();

    Feed Events;
    Feed Contacts;
    Feed TaskLists;
    Feed Tasks;
    Microsoft::TaskPaths TaskPaths;
    /// Reported when the service no longer knows a change cursor.
    AnalyticsEventAction SyncStateGone;

    /// Whether the keys of its JSON and the names of its enumerations begin with a small letter.
    bool IsCamelCase;
    /// For a calendar whose record does not say.
    bool CanEditByDefault;
    /// Whether an empty list of addresses is reason enough to keep a contact without a birthday.
    bool KeepsContactsWithEmptyAddressList;

    static const Dialect& Of(Brevant::AccountType accountType);

    bool IsGraph() const { return AccountType == Brevant::AccountType::MicrosoftGraph; }
    QString BaseApiUrl() const;

    /// A name such as "SeriesMaster" as this dialect writes it.
    QString Spell(QString name) const;
    /// The reverse; empty for a text that is not in this dialect's spelling.
    QString NameOf(QString text) const;
    bool Is(const QString& text, const char* name) const { return NameOf(text) == QLatin1String(name); }
};

} // namespace Microsoft
} // namespace Brevant
