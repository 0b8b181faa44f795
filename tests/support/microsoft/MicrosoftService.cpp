#include "support/microsoft/MicrosoftService.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace Brevant {
namespace {

enum class Spelling { Graph, Outlook };

QString WithInitial(const QString& word, Spelling spelling)
{
    return (spelling == Spelling::Outlook ? word.left(1).toUpper() : word.left(1).toLower()) + word.mid(1);
}

/// Respells the keys and the names of enumerations. Throws for one that is in that spelling already.
QJsonValue Respell(const QJsonValue& value, Spelling to, const QString& key = {})
{
    const auto respelled = [to](const QString& word) {
        if (!word.startsWith('@') && WithInitial(word, to) == word)
            throw std::invalid_argument("Misspelled: " + word.toStdString());
        return WithInitial(word, to);
    };
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array += Respell(item, to);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        for (const QString& name : value.toObject().keys())
            object[respelled(name)] = Respell(value[name], to, name);
        return object;
    }
    static const QStringList enumerations{"type", "response", "index", "status", "contenttype"};
    return value.isString() && enumerations.contains(key.toLower()) ? respelled(value.toString()) : value;
}

QJsonObject Renamed(QJsonObject item, const QString& from, const QString& to)
{
    if (item.contains(from))
        item[to] = item.take(from);
    return item;
}

bool HoldsTasks(const QString& folder)
{
    return !QStringList{"", "events", "contacts", "lists", "subscriptions"}.contains(folder);
}

HttpResponse JsonResponse(const QJsonObject& object, int status = 200)
{
    return HttpResponse::Json(QJsonDocument(object).toJson(), status);
}

HttpResponse Error(int status, const QString& code, const QString& message)
{
    return JsonResponse({{"error", QJsonObject{{"code", code}, {"message", message}}}}, status);
}

bool Matches(const HttpRequest& request, const QString& part)
{
    return QString(request.Method + ' ' + request.Target).contains(part);
}

/// The routes of one dialect. What they capture is a list's id where the route names no folder, or an item's.
struct Route
{
    const char* Method;
    const char* Pattern;
    const char* Folder = "";
};

const std::vector<Route> kGraphRoutes{
    {"GET", "/me/calendars/[^/]+/calendarview/delta", "events"},
    {"GET", "/me/contacts/delta", "contacts"},
    {"GET", "/me/todo/lists/delta", "lists"},
    {"GET", "/me/todo/lists/([^/]+)/tasks/delta"},
    {"POST", "/me/calendars/[^/]+/events", "events"},
    {"POST", "/me/todo/lists", "lists"},
    {"POST", "/me/todo/lists/([^/]+)/tasks"},
    {"POST", "/subscriptions", "subscriptions"},
    {"ITEM", "/me/events/([^/]+)(?:/(accept|decline|tentativelyaccept))?", "events"},
    {"ITEM", "/me/todo/lists/([^/]+)", "lists"},
    {"ITEM", "/me/todo/lists/[^/]+/tasks/([^/]+)", "tasks"},
    {"ITEM", "/subscriptions/([^/]+)", "subscriptions"},
};

const std::vector<Route> kOutlookRoutes{
    {"GET", "/me/calendars/[^/]+/calendarview", "events"},
    {"GET", "/me/contacts", "contacts"},
    {"GET", "/me/TaskFolders/?", "lists"},
    {"GET", "/me/TaskFolders/'([^/']+)'/Tasks/?"},
    {"POST", "/me/calendars/[^/]+/events", "events"},
    {"POST", "/me/taskfolders", "lists"},
    {"POST", R"(/me/taskfolders\('([^/']+)'\)/tasks)"},
    {"POST", "/me/subscriptions", "subscriptions"},
    {"ITEM", "/me/events/([^/]+)(?:/(accept|decline|tentativelyaccept))?", "events"},
    {"ITEM", R"(/me/taskfolders\('([^/']+)'\))", "lists"},
    {"ITEM", R"(/me/tasks(?|/([^/]+)|\('([^/']+)'\)))", "tasks"},
    {"ITEM", R"(/me/subscriptions\('([^/']+)'\))", "subscriptions"},
};

} // namespace

MicrosoftService::MicrosoftService(AccountType type, TemporaryHome& home)
    : isGraph_(type == AccountType::MicrosoftGraph),
      apiPath_(isGraph_ ? "/v1.0" : "/api/v2.0"),
      server_([this](const HttpRequest& request) { return Handle(request); })
{
    const QString dialect = isGraph_ ? "Microsoft/Graph" : "Microsoft/Outlook";
    home.SetDeploymentSetting("Microsoft/SignInUrl", Url());
    home.SetDeploymentSetting(dialect + "Url", Url());
    home.SetDeploymentSetting(dialect + "ClientId", "calendar-client");
    home.SetDeploymentSetting(dialect + "TasksClientId", "tasks-client");
}

AccountSecurityInfo MicrosoftService::Credentials() const
{
    return {.OAuth2AccessToken = OAuth2AccessToken{.access_token = AccessToken, .refresh_token = "refresh"}};
}

void MicrosoftService::Answer(const QString& part, const HttpResponse& response)
{
    Intercept = [=](const HttpRequest& request) {
        return Matches(request, part) ? std::optional(response) : std::nullopt;
    };
}

std::vector<HttpRequest> MicrosoftService::TakeRequests(const QString& part)
{
    std::vector<HttpRequest> requests = server_.Requests();
    server_.ClearRequests();
    for (HttpRequest& request : requests) {
        if (request.Target.startsWith(apiPath_))
            request.Target.remove(0, apiPath_.size());
    }
    std::erase_if(requests, [&](const HttpRequest& request) { return !Matches(request, part); });
    return requests;
}

QJsonObject MicrosoftService::BodyOf(const HttpRequest& request) const
{
    const QJsonObject body = QJsonDocument::fromJson(request.Body).object();
    if (isGraph_) {
        Respell(body, Spelling::Outlook);
        return body;
    }
    const QJsonObject item = Respell(body, Spelling::Graph).toObject();
    return request.Target.contains("/task") ? Renamed(Renamed(item, "name", "displayName"), "subject", "title") : item;
}

HttpResponse MicrosoftService::Handle(const HttpRequest& request)
{
    if (const auto response = Intercept ? Intercept(request) : std::nullopt)
        return *response;
    if (request.Path() == "/common/oauth2/v2.0/token")
        return JsonResponse({{"access_token", AccessToken}, {"token_type", "Bearer"}});
    if (request.Path() == "/registrations/registersubscription")
        return HttpResponse::Json('"' + QString(kRelayID) + '"');
    if (request.Header("Authorization") != "Bearer " + AccessToken)
        return Error(401, "InvalidAuthenticationToken", "The token has expired.");
    if (!request.Target.startsWith(apiPath_))
        return Error(400, "BadRequest", "Invalid version.");

    const QString path = request.Target.section('?', 0, 0).sliced(apiPath_.size());
    if (path == "/me")
        return Reply({}, isGraph_ ? User : Renamed(User, "mail", "emailAddress"));
    if (path == "/me/calendars") {
        const QJsonArray all = isGraph_ ? Calendars : Respell(Calendars, Spelling::Outlook).toArray();
        const int offset = request.Query("$skip").value_or("0").toInt();
        const int size = std::min(request.Query("$top").value_or("10").toInt(), MaxPageSize);
        const int end = std::min(offset + size, int(all.size()));
        QJsonArray page;
        for (int i = offset; i < end; ++i)
            page += all[i];
        QJsonObject list{{"value", page}};
        if (end < all.size())
            list["@odata.nextLink"] = Url(apiPath_ + path) + QString("?$top=%1&$skip=%2").arg(size).arg(end);
        return JsonResponse(list);
    }
    if (path == "/subscriptions" && request.Method == "GET") {
        QJsonArray subscriptions;
        for (const Mailbox::Entry& entry : Mailbox.ChangesSince("subscriptions", 0))
            subscriptions += entry.Item;
        return JsonResponse({{"value", subscriptions}});
    }
    return HandleItems(request, path);
}

HttpResponse MicrosoftService::HandleItems(const HttpRequest& request, const QString& path)
{
    for (const Route& route : isGraph_ ? kGraphRoutes : kOutlookRoutes) {
        const auto match = QRegularExpression(QRegularExpression::anchoredPattern(route.Pattern)).match(path);
        const QString id = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
        const QString folder = *route.Folder ? QString(route.Folder) : id;
        const bool isItem = route.Method == QLatin1String("ITEM");
        if (!match.hasMatch() || (!isItem && request.Method != route.Method))
            continue;

        if (!isItem && request.Method == "GET")
            return ServeFeed(request, folder);
        if (!isItem)
            return Reply(folder, Mailbox.Create(folder, BodyOf(request)), 201);
        if (Mailbox.Get(id).isEmpty())
            return Error(404, "ErrorItemNotFound", "The specified object was not found in the store.");
        if (request.Method == "GET")
            return Reply(folder, Mailbox.Get(id));
        if (request.Method == "PATCH")
            return Reply(folder, Mailbox.Update(id, BodyOf(request)));

        const QString action = match.captured(2);
        if (request.Method == "DELETE" || action == "decline") {
            Mailbox.Remove(id);
        } else {
            const QJsonObject status{{"response", action == "accept" ? "accepted" : "tentativelyAccepted"}};
            Mailbox.Update(id, {{"responseStatus", status}});
        }
        return {action.isEmpty() ? 204 : 202};
    }
    return Error(400, "BadRequest", "Resource not found: " + path);
}

/// A token is "generation.version.offset".
HttpResponse MicrosoftService::ServeFeed(const HttpRequest& request, const QString& folder) const
{
    const auto token = request.Query("$skiptoken") ? request.Query("$skiptoken") : request.Query("$deltatoken");
    const auto part = [&](int index) { return token.value_or("").section('.', index, index).toInt(); };
    if (token && part(0) != generation_)
        return Error(410, "SyncStateNotFound", "The sync state generation is not found.");

    const int preferred = request.Header("Prefer").section("maxpagesize=", 1).section(',', 0, 0).toInt();
    const auto changes = Mailbox.ChangesSince(folder, part(1));
    const int end = std::min(part(2) + std::min(preferred, MaxPageSize), int(changes.size()));
    QJsonArray page;
    for (int i = part(2); i < end; ++i)
        page += ToWire(changes[i]);

    const QString link = Url(request.Target.section('?', 0, 0)) + QString("?$%2=%1.%3.%4").arg(generation_);
    if (end < int(changes.size()))
        return JsonResponse({{"value", page}, {"@odata.nextLink", link.arg("skiptoken").arg(part(1)).arg(end)}});
    return JsonResponse({{"value", page}, {"@odata.deltaLink", link.arg("deltatoken").arg(Mailbox.Version()).arg(0)}});
}

QJsonObject MicrosoftService::ToWire(const Mailbox::Entry& entry) const
{
    const QString id = entry.Item["id"].toString();
    if (isGraph_)
        return entry.IsRemoved ? QJsonObject{{"id", id}, {"@removed", Json("{'reason':'deleted'}")}} : entry.Item;
    if (entry.IsRemoved)
        return {{"@odata.context", Url("/$metadata#Me/Items/$deletedEntity")}, {"id", "Items('" + id + "')"}};

    QJsonObject item = entry.Item;
    if (entry.Folder == "lists") {
        item = Renamed(item, "displayName", "name");
        item["isDefaultFolder"] = item.take("wellknownListName") == "defaultList";
    } else if (HoldsTasks(entry.Folder)) {
        item = Renamed(item, "title", "subject");
    }
    return Respell(item, Spelling::Outlook).toObject();
}

HttpResponse MicrosoftService::Reply(const QString& folder, const QJsonObject& item, int status) const
{
    return JsonResponse(ToWire({folder, item}), status);
}

} // namespace Brevant
