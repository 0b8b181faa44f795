#include "support/facebook/FacebookService.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace Brevant {
namespace {

constexpr auto kVersion = "/v6.0";

HttpResponse JsonResponse(const QJsonObject& object, int status = 200)
{
    return HttpResponse::Json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

} // namespace

FacebookService::FacebookService(TemporaryHome& home)
    : server_([this](const HttpRequest& request) { return Handle(request); })
{
    home.SetDeploymentSetting("Facebook/WebUrl", Url("/web"));
    home.SetDeploymentSetting("Facebook/GraphUrl", Url());
    home.SetDeploymentSetting("Facebook/AppId", "app-1");
}

AccountSecurityInfo FacebookService::Credentials() const
{
    return {.OAuth2AccessToken = OAuth2AccessToken{.expires_in = 5183944, .access_token = AccessToken}};
}

std::vector<HttpRequest> FacebookService::TakeRequests(const QString& part)
{
    std::vector<HttpRequest> requests = server_.Requests();
    server_.ClearRequests();
    for (HttpRequest& request : requests) {
        if (request.Target.startsWith(kVersion))
            request.Target.remove(0, QString(kVersion).size());
    }
    std::erase_if(requests, [&](const HttpRequest& request) {
        return !QString(request.Method + ' ' + request.Target).contains(part);
    });
    return requests;
}

HttpResponse FacebookService::Error(int status, int code, const QString& message, const QString& type)
{
    return JsonResponse(
        {{"error", QJsonObject{{"message", message}, {"type", type}, {"code", code}, {"fbtrace_id", "Ab1"}}}}, status);
}

HttpResponse FacebookService::Handle(const HttpRequest& request)
{
    if (const auto response = Intercept ? Intercept(request) : std::nullopt)
        return *response;
    if (request.Path() == "/registrations/registersubscription")
        return HttpResponse::Json(R"("0f8fad5b-d9cb-469f-a165-70867728950e")");
    if (request.Method != "GET" || !request.Path().startsWith(kVersion))
        return Error(400, 100, "Unsupported request.", "GraphMethodException");
    if (request.Query("access_token") != AccessToken || !request.Header("Authorization").isEmpty())
        return Error(400, 190, "Invalid OAuth access token.");

    const QString path = request.Path().sliced(QString(kVersion).size());
    if (path == "/me")
        return JsonResponse(User);
    if (path.startsWith("/me/events/"))
        return ServeEvents(request, path.section('/', 3));
    return Error(400, 2500, "Unknown path components: " + path);
}

/// The next link carries the offset of the page after this one.
HttpResponse FacebookService::ServeEvents(const HttpRequest& request, const QString& status) const
{
    const QJsonArray events = Events.contains(status) ? Events.at(status) : QJsonArray();
    const int offset = request.Query("offset").value_or("0").toInt();
    const int end = std::min<int>(offset + std::min(request.Query("limit").value_or("25").toInt(), MaxPageSize),
                                  int(events.size()));
    QJsonArray page;
    for (int i = offset; i < end; ++i)
        page += events[i];

    QJsonObject response{{"data", page}};
    if (end < events.size()) {
        QUrlQuery next(request.Target.section('?', 1));
        next.removeAllQueryItems("offset");
        next.addQueryItem("offset", QString::number(end));
        const QString link = Url(request.Path() + '?' + next.toString(QUrl::FullyEncoded));
        response["paging"] = QJsonObject{{"next", link}, {"previous", link}};
    }
    return JsonResponse(response);
}

QJsonObject FacebookJson(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QString(text).replace('\'', '"').toUtf8());
    if (!document.isObject())
        throw std::invalid_argument("No JSON object: " + text.toStdString());
    return document.object();
}

} // namespace Brevant
