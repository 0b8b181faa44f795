#include "support/google/GoogleService.h"

#include "common/time/Clock.h"

#include <QJsonDocument>
#include <QUrl>

namespace Brevant {
namespace {

constexpr auto kEvents = "events/";
constexpr auto kTasks = "tasks/";

HttpResponse JsonResponse(const QJsonObject& object, int status = 200)
{
    return HttpResponse::Json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

HttpResponse Error(int status, const QString& message, const QString& reason = {})
{
    QJsonObject error{{"code", status}, {"message", message}};
    if (!reason.isEmpty())
        error["errors"] = QJsonArray{QJsonObject{{"domain", "global"}, {"reason", reason}, {"message", message}}};
    return JsonResponse({{"error", error}}, status);
}

bool Matches(const HttpRequest& request, const QString& part)
{
    return QString(request.Method + ' ' + request.Target).contains(part);
}

QString Stamp(DateTime utc)
{
    return utc.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

DateTime ParseTime(const QString& text)
{
    const auto time = DateTime::TryParseIso(text);
    if (!time)
        throw std::invalid_argument("No time: " + text.toStdString());
    return time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : *time;
}

/// A patch: null removes a member.
QJsonObject Merged(QJsonObject item, const QJsonObject& patch)
{
    for (const QString& key : patch.keys()) {
        // The service leaves out what is empty, as a series whose rule was taken away.
        if (patch[key].isNull() || patch[key] == QJsonArray())
            item.remove(key);
        else
            item[key] = patch[key];
    }
    return item;
}

/// A guest can change only the answer in the guest list, unless the guests may change the event.
QJsonArray WithAnswers(QJsonArray attendees, const QJsonArray& answers)
{
    for (const QJsonValue& answer : answers) {
        for (qsizetype i = 0; i < attendees.size(); ++i) {
            QJsonObject attendee = attendees[i].toObject();
            if (attendee["email"] == answer["email"]) {
                attendee["responseStatus"] = answer["responseStatus"];
                attendees[i] = attendee;
            }
        }
    }
    return attendees;
}

QString InstanceSuffix(const QString& originalStart, bool isAllDay)
{
    if (isAllDay)
        return QString(originalStart).remove('-');
    return ParseTime(originalStart).ToString("yyyyMMdd'T'HHmmss'Z'");
}

} // namespace

GoogleService::GoogleService(TemporaryHome& home)
    : server_([this](const HttpRequest& request) { return Handle(request); })
{
    for (const char* key : {"SignInUrl", "ApiUrl", "PeopleUrl", "TasksUrl", "ContactsUrl"})
        home.SetDeploymentSetting(QString("Google/") + key, Url());
    home.SetDeploymentSetting("Google/ClientId", "calendar-client");
    home.SetDeploymentSetting("Google/TasksClientId", "tasks-client");
}

AccountSecurityInfo GoogleService::Credentials() const
{
    return {.OAuth2AccessToken = OAuth2AccessToken{.access_token = AccessToken, .refresh_token = "refresh"}};
}

void GoogleService::Answer(const QString& part, const HttpResponse& response)
{
    Intercept = [=](const HttpRequest& request) {
        return Matches(request, part) ? std::optional(response) : std::nullopt;
    };
}

QJsonObject GoogleService::Put(Folder& folder, QJsonObject item)
{
    // Each change is later than the one before, even on a clock that stands still.
    const DateTime now = Clock::UtcNow();
    lastStamp_ = now > lastStamp_ ? now : lastStamp_.AddMilliseconds(1);
    item["updated"] = Stamp(lastStamp_);
    item["etag"] = QString("\"%1\"").arg(++version_);
    folder[item["id"].toString()] = {item, version_, lastStamp_};
    return item;
}

QJsonObject GoogleService::PutEvent(const QJsonObject& event, const QString& calendarID)
{
    QJsonObject item = event;
    if (!item.contains("status"))
        item["status"] = "confirmed";
    return Put(folders_[kEvents + calendarID], item);
}

void GoogleService::CancelEvent(const QString& id, const QString& calendarID)
{
    QJsonObject event = Event(id, calendarID);
    if (event.isEmpty())
        event = Instance(calendarID, id).value();
    event["status"] = "cancelled";
    PutEvent(event, calendarID);
}

QJsonObject GoogleService::Event(const QString& id, const QString& calendarID) const
{
    const auto folder = folders_.find(kEvents + calendarID);
    if (folder == folders_.end() || !folder->second.contains(id))
        return {};
    return folder->second.at(id).Item;
}

void GoogleService::ForgetChanges()
{
    forgottenBefore_ = Clock::UtcNow().AddSeconds(1);
}

void GoogleService::PutPerson(const QJsonObject& person)
{
    Put(folders_["people"], Merged(person, {{"id", person["resourceName"]}}));
}

void GoogleService::RemovePerson(const QString& resourceName)
{
    QJsonObject gone = folders_["people"].at(resourceName).Item;
    QJsonObject metadata = gone["metadata"].toObject();
    metadata["deleted"] = true;
    Put(folders_["people"], {{"id", resourceName}, {"resourceName", resourceName}, {"metadata", metadata}});
}

void GoogleService::PutList(const QJsonObject& list)
{
    if (DefaultListID.isEmpty())
        DefaultListID = list["id"].toString();
    Put(folders_["lists"], list);
}

void GoogleService::RemoveList(const QString& id)
{
    folders_["lists"].erase(id);
    folders_.erase(kTasks + id);
}

void GoogleService::PutTask(const QString& listID, const QJsonObject& task)
{
    Put(folders_[kTasks + listID], task);
}

QJsonObject GoogleService::Task(const QString& listID, const QString& id) const
{
    const auto folder = folders_.find(kTasks + listID);
    return folder == folders_.end() || !folder->second.contains(id) ? QJsonObject() : folder->second.at(id).Item;
}

std::vector<HttpRequest> GoogleService::TakeRequests(const QString& part)
{
    std::vector<HttpRequest> requests = server_.Requests();
    server_.ClearRequests();
    std::erase_if(requests, [&](const HttpRequest& request) { return !Matches(request, part); });
    return requests;
}

QJsonObject GoogleService::BodyOf(const HttpRequest& request)
{
    return QJsonDocument::fromJson(request.Body).object();
}

HttpResponse GoogleService::Handle(const HttpRequest& request)
{
    if (const auto response = Intercept ? Intercept(request) : std::nullopt)
        return *response;
    const QString path = request.Path();
    if (path == "/o/oauth2/token") {
        QJsonObject token{{"access_token", AccessToken}, {"token_type", "Bearer"}, {"expires_in", 3599}};
        if (request.Form("grant_type") == "authorization_code")
            token["refresh_token"] = "refresh";
        return JsonResponse(token);
    }
    if (path == "/registrations/registersubscription") {
        const QString calendar = QJsonDocument::fromJson(request.Body).object()["CalendarID"].toString();
        const QUuid id = QUuid::createUuidV5(QUuid(), calendar);
        return HttpResponse::Json('"' + id.toString(QUuid::WithoutBraces) + '"');
    }
    if (request.Header("Authorization") != "Bearer " + AccessToken)
        return Error(401, "Invalid Credentials", "authError");

    if (path == "/oauth2/v1/userinfo")
        return JsonResponse(User);
    if (path == "/v1/people/me/connections")
        return HandlePeople(request);
    // Split before decoding, since an id may hold a slash.
    QStringList parts;
    for (const QString& part : request.Target.section('?', 0, 0).split('/', Qt::SkipEmptyParts))
        parts += QUrl::fromPercentEncoding(part.toUtf8());
    if (parts.size() >= 2 && parts[0] == "calendar" && parts[1] == "v3")
        return HandleCalendar(request, parts.mid(2));
    if (parts.size() >= 2 && parts[0] == "tasks" && parts[1] == "v1")
        return HandleTasks(request, parts.mid(2));
    return Error(404, "Not Found");
}

HttpResponse GoogleService::HandleCalendar(const HttpRequest& request, const QStringList& path)
{
    if (path == QStringList{"users", "me", "calendarList"}) {
        if (request.Method == "POST") {
            Calendars += BodyOf(request);
            return JsonResponse(BodyOf(request));
        }
        const int offset = request.Query("pageToken").value_or("p0").mid(1).toInt();
        const int end = std::min(offset + std::min(request.Query("maxResults").value_or("100").toInt(), MaxPageSize),
                                 int(Calendars.size()));
        QJsonArray page;
        for (int i = offset; i < end; ++i)
            page += Calendars[i];
        QJsonObject list{{"kind", "calendar#calendarList"}, {"items", page}};
        if (end < Calendars.size())
            list["nextPageToken"] = QString("p%1").arg(end);
        return JsonResponse(list);
    }
    if (path.size() < 3 || path[0] != "calendars" || path[2] != "events")
        return Error(404, "Not Found");
    const QString& calendarID = path[1];
    if (path.size() == 3 && request.Method == "GET")
        return ListEvents(request, calendarID);
    if (path.size() == 3 && request.Method == "POST") {
        QJsonObject event = BodyOf(request);
        event["id"] = QString("ev%1").arg(version_ + 1);
        return JsonResponse(PutEvent(event, calendarID));
    }
    if (path.size() == 4 && path[3] == "watch") {
        const QString id = BodyOf(request)["id"].toString();
        if (!Channels.insert(id).second)
            return Error(400, "Channel id not unique", "channelIdNotUnique");
        return JsonResponse(
            {{"kind", "api#channel"}, {"id", id}, {"resourceId", "r-" + calendarID}, {"expiration", "1700000000000"}});
    }
    if (path.size() == 5 && path[4] == "instances") {
        const QJsonObject series = Event(path[3], calendarID);
        if (series.isEmpty())
            return Error(404, "Not Found");
        const QString originalStart = request.Query("originalStart").value_or("");
        const QString id = path[3] + '_' + InstanceSuffix(originalStart, series["start"]["date"].isString());
        const QJsonObject instance =
            Event(id, calendarID).isEmpty() ? Instance(calendarID, id).value() : Event(id, calendarID);
        return JsonResponse({{"kind", "calendar#events"}, {"items", QJsonArray{instance}}});
    }
    if (path.size() == 4)
        return HandleEvent(request, calendarID, path[3]);
    return Error(404, "Not Found");
}

HttpResponse GoogleService::HandleEvent(const HttpRequest& request, const QString& calendarID, const QString& id)
{
    QJsonObject stored = Event(id, calendarID);
    if (stored.isEmpty())
        stored = Instance(calendarID, id).value_or(QJsonObject());
    if (stored.isEmpty())
        return Error(404, "Not Found");
    if (request.Method == "GET")
        return JsonResponse(stored);
    if (stored["status"] == "cancelled")
        return Error(410, "Resource has been deleted");
    if (request.Method == "DELETE") {
        CancelEvent(id, calendarID);
        return {204};
    }
    QJsonObject patch = BodyOf(request);
    if (patch.contains("attendees") && !stored.value("organizer")["self"].toBool() &&
        !stored.value("guestsCanModify").toBool())
        patch["attendees"] = WithAnswers(stored["attendees"].toArray(), patch["attendees"].toArray());
    return JsonResponse(PutEvent(Merged(stored, patch), calendarID));
}

std::optional<QJsonObject> GoogleService::Instance(const QString& calendarID, const QString& id) const
{
    const QJsonObject series = Event(id.section('_', 0, 0), calendarID);
    if (!id.contains('_') || series.isEmpty() || !series.contains("recurrence"))
        return std::nullopt;
    const QString suffix = id.section('_', 1);
    const bool isAllDay = series["start"]["date"].isString();
    const auto format = isAllDay ? "yyyyMMdd" : "yyyyMMdd'T'HHmmss'Z'";
    const DateTime start = DateTime::TryParseExact(suffix, QString(format)).value();
    const DateTime seriesStart = isAllDay ? DateTime::TryParseIso(series["start"]["date"].toString()).value()
                                          : ParseTime(series["start"]["dateTime"].toString());
    const DateTime seriesEnd = isAllDay ? DateTime::TryParseIso(series["end"]["date"].toString()).value()
                                        : ParseTime(series["end"]["dateTime"].toString());
    const auto timeOf = [&](DateTime time) {
        return isAllDay ? QJsonObject{{"date", time.ToString("yyyy-MM-dd")}}
                        : QJsonObject{{"dateTime", time.ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")},
                                      {"timeZone", series["start"]["timeZone"]}};
    };
    QJsonObject instance = series;
    instance.remove("recurrence");
    instance["id"] = id;
    instance["recurringEventId"] = series["id"];
    instance["originalStartTime"] = timeOf(start);
    instance["start"] = timeOf(start);
    instance["end"] = timeOf(start + (seriesEnd - seriesStart));
    return instance;
}

template <class Keep>
std::pair<QJsonArray, QString> GoogleService::Page(const Folder& folder, const HttpRequest& request,
                                                   const char* sizeName, Keep keep) const
{
    std::vector<const Entry*> entries;
    for (const auto& [id, entry] : folder) {
        if (keep(entry))
            entries.push_back(&entry);
    }
    std::ranges::sort(entries, {}, &Entry::Version);
    const int offset = request.Query("pageToken").value_or("p0").mid(1).toInt();
    const int size = std::min(request.Query(sizeName).value_or("100").toInt(), MaxPageSize);
    const int end = std::min(offset + size, int(entries.size()));
    QJsonArray page;
    for (int i = offset; i < end; ++i)
        page += entries[size_t(i)]->Item;
    return {page, end < int(entries.size()) ? QString("p%1").arg(end) : QString()};
}

HttpResponse GoogleService::ListEvents(const HttpRequest& request, const QString& calendarID) const
{
    const auto updatedMin = request.Query("updatedMin");
    if (updatedMin && forgottenBefore_ && ParseTime(*updatedMin) < *forgottenBefore_)
        return Error(410, "Sync token is no longer valid, a full sync is required.", "updatedMinTooLongAgo");
    const auto timeMin = request.Query("timeMin");
    const int maxAttendees = request.Query("maxAttendees").value_or("1000").toInt();

    const auto keep = [&](const Entry& entry) {
        if (updatedMin && entry.Updated < ParseTime(*updatedMin))
            return false;
        const QJsonValue end = entry.Item["end"]["dateTime"];
        return !timeMin || !end.isString() || entry.Item.contains("recurrence") ||
               ParseTime(end.toString()) > ParseTime(*timeMin);
    };
    const auto found = folders_.find(kEvents + calendarID);
    auto [items, next] =
        found == folders_.end() ? std::pair(QJsonArray(), QString()) : Page(found->second, request, "maxResults", keep);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject event = items[i].toObject();
        QJsonArray guests = event["attendees"].toArray();
        if (guests.size() <= maxAttendees)
            continue;
        while (guests.size() > maxAttendees)
            guests.removeLast();
        event["attendees"] = guests;
        event["attendeesOmitted"] = true;
        items[i] = event;
    }
    QJsonObject page{{"kind", "calendar#events"}, {"items", items}};
    if (!next.isEmpty())
        page["nextPageToken"] = next;
    return JsonResponse(page);
}

/// A sync token is "generation.version".
HttpResponse GoogleService::HandlePeople(const HttpRequest& request) const
{
    const auto syncToken = request.Query("syncToken");
    if (syncToken && syncToken->section('.', 0, 0).toInt() != generation_)
        return Error(ExpiredSyncTokenStatus,
                     "Sync token is expired. Clear local cache and retry call without the sync token.",
                     "failedPrecondition");
    const int since = syncToken ? syncToken->section('.', 1, 1).toInt() : 0;
    const auto keep = [&](const Entry& entry) {
        return entry.Version > since && (since > 0 || !entry.Item["metadata"]["deleted"].toBool());
    };
    const auto found = folders_.find("people");
    auto [items, next] =
        found == folders_.end() ? std::pair(QJsonArray(), QString()) : Page(found->second, request, "pageSize", keep);
    QJsonObject page{{"connections", items}, {"totalPeople", items.size()}, {"totalItems", items.size()}};
    if (!next.isEmpty())
        page["nextPageToken"] = next;
    else if (syncToken || request.Query("requestSyncToken") == "true")
        page["nextSyncToken"] = QString("%1.%2").arg(generation_).arg(version_);
    return JsonResponse(page);
}

HttpResponse GoogleService::HandleTasks(const HttpRequest& request, const QStringList& path)
{
    const auto listPage = [&](const Folder& folder, const auto& keep) {
        auto [items, next] = Page(folder, request, "maxResults", keep);
        QJsonObject page{{"kind", "tasks#page"}, {"items", items}};
        if (!next.isEmpty())
            page["nextPageToken"] = next;
        return JsonResponse(page);
    };
    Folder& lists = folders_["lists"];
    if (path.size() >= 3 && path[0] == "users" && path[1] == "@me" && path[2] == "lists") {
        if (path.size() == 3 && request.Method == "GET")
            return listPage(lists, [](const Entry&) { return true; });
        if (path.size() == 3 && request.Method == "POST")
            return JsonResponse(Put(lists, Merged(BodyOf(request), {{"id", QString("list%1").arg(version_ + 1)}})));
        const QString id = path.value(3) == "@default" ? DefaultListID : path.value(3);
        if (!lists.contains(id))
            return Error(404, "Not Found", "notFound");
        if (request.Method == "GET")
            return JsonResponse(lists.at(id).Item);
        if (request.Method == "DELETE") {
            RemoveList(id);
            return {204};
        }
        return JsonResponse(Put(lists, Merged(lists.at(id).Item, BodyOf(request))));
    }
    if (path.size() >= 3 && path[0] == "lists" && path[2] == "tasks") {
        if (!lists.contains(path[1]))
            return Error(404, "Not Found", "notFound");
        Folder& tasks = folders_[kTasks + path[1]];
        if (path.size() == 3 && request.Method == "GET") {
            const auto updatedMin = request.Query("updatedMin");
            return listPage(tasks, [&](const Entry& entry) {
                return (!updatedMin || entry.Updated >= ParseTime(*updatedMin)) &&
                       (request.Query("showDeleted") == "true" || !entry.Item["deleted"].toBool());
            });
        }
        if (path.size() == 3 && request.Method == "POST")
            return JsonResponse(Put(tasks, Merged(BodyOf(request), {{"id", QString("task%1").arg(version_ + 1)}})));
        const QString id = path.value(3);
        if (!tasks.contains(id) || tasks.at(id).Item["deleted"].toBool())
            return Error(404, "Not Found", "notFound");
        if (request.Method == "DELETE") {
            Put(tasks, Merged(tasks.at(id).Item, {{"deleted", true}}));
            return {204};
        }
        return JsonResponse(Put(tasks, Merged(tasks.at(id).Item, BodyOf(request))));
    }
    return Error(404, "Not Found");
}

} // namespace Brevant
