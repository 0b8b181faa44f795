#pragma once

#include "common/settings/AccountSecurityInfo.h"
#include "support/base/TemporaryHome.h"
#include "support/http/JsonText.h"
#include "support/http/LoopbackServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <set>

namespace Brevant {

/// Google's calendar, people and tasks interfaces for one user, together with the sign-in and the notification relay.
///
/// It stamps every change with the clock's time, lists what changed in that order, and keeps deleted events, persons
/// and tasks, so that changes can be followed with `updatedMin` and sync tokens. Change it only between requests.
class GoogleService
{
public:
    static constexpr auto kCalendarID = "ann@example.org";

    /// Points the home's deployment settings at it, all but the relay's.
    explicit GoogleService(TemporaryHome& home);

    QJsonObject User{{"id", "g1"}, {"email", "ann@example.org"}};
    QJsonArray Calendars{
        QJsonObject{{"id", kCalendarID},
                    {"summary", "Ann"},
                    {"timeZone", "Europe/Amsterdam"},
                    {"accessRole", "owner"},
                    {"primary", true},
                    {"defaultReminders", QJsonArray{QJsonObject{{"method", "popup"}, {"minutes", 10}}}}}};
    /// Pages hold no more than this, whatever the client asks.
    int MaxPageSize = 1000;
    /// The only one that is accepted, and what the token endpoint hands out.
    QString AccessToken = "access-1";
    /// The status of the answer to a sync token that the service has forgotten.
    int ExpiredSyncTokenStatus = 410;
    /// Sees each request first, and may answer it.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> Intercept;

    AccountSecurityInfo Credentials() const;
    /// Gives this answer to every request whose method and target, joined by a blank, hold the text.
    void Answer(const QString& part, const HttpResponse& response);

    /// Stores the event as it is, stamped as changed now.
    QJsonObject PutEvent(const QJsonObject& event, const QString& calendarID = kCalendarID);
    /// As the client would: the event is kept, cancelled.
    void CancelEvent(const QString& id, const QString& calendarID = kCalendarID);
    /// Empty when there is no such event.
    QJsonObject Event(const QString& id, const QString& calendarID = kCalendarID) const;
    /// Answers 410 to reads of the changes since any time before now.
    void ForgetChanges();

    /// A person with a contact source whose id is the resource name's end.
    void PutPerson(const QJsonObject& person);
    void RemovePerson(const QString& resourceName);
    /// Refuses every sync token handed out so far.
    void ForgetSyncTokens() { ++generation_; }

    void PutList(const QJsonObject& list);
    /// With its tasks.
    void RemoveList(const QString& id);
    void PutTask(const QString& listID, const QJsonObject& task);
    QJsonObject Task(const QString& listID, const QString& id) const;
    QString DefaultListID;

    /// The channels that were opened.
    std::set<QString> Channels;

    QString Url(const QString& path = {}) const { return server_.Url(path); }
    /// The requests since the last call whose method and target hold the text.
    std::vector<HttpRequest> TakeRequests(const QString& part = {});
    static QJsonObject BodyOf(const HttpRequest& request);

private:
    struct Entry
    {
        QJsonObject Item;
        int Version = 0;
        DateTime Updated;
    };
    using Folder = std::map<QString, Entry>;

    HttpResponse Handle(const HttpRequest& request);
    HttpResponse HandleCalendar(const HttpRequest& request, const QStringList& path);
    HttpResponse HandleEvent(const HttpRequest& request, const QString& calendarID, const QString& id);
    HttpResponse ListEvents(const HttpRequest& request, const QString& calendarID) const;
    HttpResponse HandlePeople(const HttpRequest& request) const;
    HttpResponse HandleTasks(const HttpRequest& request, const QStringList& path);

    QJsonObject Put(Folder& folder, QJsonObject item);
    /// The occurrence of a stored series that an id such as "s1_20230815T100000Z" names.
    std::optional<QJsonObject> Instance(const QString& calendarID, const QString& id) const;
    /// The entries in the order of their changes, from `offset` on, and the token of the next page.
    template <class Keep>
    std::pair<QJsonArray, QString> Page(const Folder& folder, const HttpRequest& request, const char* sizeName,
                                        Keep keep) const;

    std::map<QString, Folder> folders_;
    int version_ = 0;
    DateTime lastStamp_;
    std::optional<DateTime> forgottenBefore_;
    int generation_ = 0;
    LoopbackServer server_;
};

} // namespace Brevant
