#include "accounts/web/OAuthJsonBase.h"

#include "common/http/JsonHttpWebRequest.h"
#include "common/logging/Logger.h"

#include <QUrl>

namespace Brevant {
namespace {

QString WithAccessToken(const QString& url, const QString& token)
{
    return url + (url.contains('?') ? '&' : '?') + "access_token=" + QUrl::toPercentEncoding(token);
}

/// The logger masks the tokens in addresses and answers.
void LogExchange(const char* label, const QString& text)
{
    if (Logger::IsEnabled(Module::Account))
        Logger::LogDebug(Module::Account, label + text);
}

auto OriginOf(const QUrl& url)
{
    return std::tuple(url.scheme(), url.userInfo(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
}

} // namespace

OAuthJsonBase::OAuthJsonBase(std::stop_token cancel, std::shared_ptr<IOAuthToken> token, QString baseApiUrl,
                             TokenPlace tokenPlace)
    : cancel_(std::move(cancel)), token_(std::move(token)), baseApiUrl_(std::move(baseApiUrl)), tokenPlace_(tokenPlace)
{
    if (!token_)
        throw Exception("Token is not specified");
}

QString OAuthJsonBase::EscapeId(const QString& id)
{
    QString escaped;
    for (const QChar c : id) {
        const bool changesPath = c <= ' ' || c == '\x7f' || QLatin1String("/?#'").contains(c);
        escaped += changesPath ? QString(QUrl::toPercentEncoding(c)) : c;
    }
    return escaped;
}

void OAuthJsonBase::Execute(const Request& request, const Shape* shape, void* result, bool refreshAllowed) const
{
    QString url = request.Url;
    std::optional<QString> bearerToken;
    if (request.AddsToken && tokenPlace_ == TokenPlace::AuthorizationHeader)
        bearerToken = token_->GetAccessTokenString();
    else if (request.AddsToken)
        url = WithAccessToken(url, token_->GetAccessTokenString());

    const QString requestData = request.Json.value_or(QString());
    QString responseData;
    try {
        LogExchange("Json Request: ", url);
        LogExchange("Json Request data: ", requestData);
        responseData =
            JsonHttpWebRequest::Execute(cancel_, url, bearerToken, request.Method,
                                        request.Json ? "application/json" : "", request.Json, request.Headers);
        LogExchange("Json Response data: ", responseData);
        if (shape)
            JsonUtility::Decode(responseData.toUtf8(), *shape, result);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const HttpException& error) {
        const std::exception_ptr cause = std::current_exception();
        if (!error.HasHttpStatusCode(HttpStatusCode::Unauthorized))
            throw AccountRequestException(MessageFor(error), request.Method, url, requestData, error.ResponseContent,
                                          cause);
        if (!refreshAllowed || !request.AddsToken || !token_->HasRefreshToken())
            throw AccountAuthorizationException::Unauthorized(cause);
        RefreshRefusedToken(cancel_, *token_);
        Execute(request, shape, result, false);
    } catch (const std::exception& error) {
        throw AccountRequestException(error.what(), request.Method, url, requestData, responseData,
                                      std::current_exception());
    }
}

QString OAuthJsonBase::MessageFor(const HttpException& error) const
{
    QString message;
    try {
        if (!error.ResponseContent.isEmpty())
            message = HandleProviderResponseErrorContent(error);
    } catch (const FormatException&) {
        // The error page of a proxy, say: the status is all there is to tell.
    }
    return message.isEmpty() ? error.Message() : message;
}

QString OAuthJsonBase::CheckedLink(const QString& url) const
{
    if (OriginOf(QUrl(url)) != OriginOf(QUrl(baseApiUrl_)))
        throw AccountRequestException("The service named a link to another server.", HttpMethod::Get, url, {}, {});
    return url;
}

} // namespace Brevant
