#include "providers/exchange/autodiscovery/Autodiscover.h"

#include "accounts/RedirectConsent.h"
#include "common/http/CalendarHttpClient.h"
#include "common/logging/Logger.h"
#include "common/serialization/Serializers.h"
#include "common/text/Localizer.h"

#include <QRegularExpression>
#include <QUrl>
#include <atomic>

namespace Brevant::Exchange {
namespace {

constexpr int kMaxHops = 10;
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kStallTimeout{30};

std::atomic<int> httpsPort = 443;
std::atomic<int> httpPort = 80;

QString Address(const char* scheme, const QString& host, int port, int defaultPort)
{
    const QString portText = port == defaultPort ? QString() : ':' + QString::number(port);
    return QString("%1://%2%3%4").arg(scheme, host, portText, Autodiscover::AutodiscoverPath);
}

/// A host name and nothing else: a text pasted into an address must not change its host or path.
bool IsHostName(const QString& text)
{
    static const QRegularExpression hostName(
        R"(\A(?=.{1,253}\z)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\z)");
    return text.contains(hostName);
}

/// The text between the first and the second "@".
QString DomainOf(const QString& emailAddress)
{
    const QStringList pieces = emailAddress.split('@');
    const QString domain = pieces.size() >= 2 ? pieces.at(1) : QString();
    if (!IsHostName(domain))
        throw ArgumentException("Invalid format for e-mail address: domain is not specified");
    return domain;
}

bool IsAutodiscoverAddress(const QUrl& url)
{
    return url.isValid() && !url.isRelative() && url.scheme().compare("https", Qt::CaseInsensitive) == 0 &&
           url.path().compare(Autodiscover::AutodiscoverPath, Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

bool IsWithin(const QString& host, const QString& domain)
{
    return host.compare(domain, Qt::CaseInsensitive) == 0 || host.endsWith('.' + domain, Qt::CaseInsensitive);
}

} // namespace

void Autodiscover::UsePorts(Ports ports)
{
    httpsPort = ports.Https;
    httpPort = ports.Http;
}

std::optional<EwsInfo> Autodiscover::DiscoverEwsUrl(const QString& emailAddress, const HttpCredential& credential)
{
    const auto answer = Discover(emailAddress, credential, kMaxHops);
    if (!answer || !answer->IsOutlookDataReturned() || !answer->Response->Account)
        return std::nullopt;
    const auto& protocols = answer->Response->Account->Protocol;
    const auto expr = std::ranges::find(protocols, QStringLiteral("EXPR"), &ProtocolXml::Type);
    if (expr == protocols.end())
        return std::nullopt;
    // The password goes to this address with every request, so it must not travel in the clear.
    const QUrl url(expr->ASUrl);
    if (!url.isValid() || url.isRelative() || url.scheme() != "https" || url.host().isEmpty()) {
        Logger::LogWarning("Autodiscover returned an EWS Url that is not https: " + expr->ASUrl);
        return std::nullopt;
    }
    EwsInfo info{expr->ASUrl, GetAuthenticationMethod(expr->AuthPackage)};
    Logger::LogInfo("Autodiscover EWS Url: " + info.Url + " Authentication: " + EnumName(info.AuthenticationMethod));
    return info;
}

std::optional<AutodiscoverResponseXml> Autodiscover::Discover(const QString& emailAddress,
                                                              const HttpCredential& credential, int maxHops)
{
    maxHops_ = maxHops;
    return Discover(emailAddress, credential);
}

std::optional<AutodiscoverResponseXml> Autodiscover::Discover(const QString& emailAddress,
                                                              const HttpCredential& credential)
{
    CheckAndDecrementHops();
    const QString domain = DomainOf(emailAddress);
    const QStringList urls{Address("https", domain, httpsPort, 443),
                           Address("https", "autodiscover." + domain, httpsPort, 443)};
    Logger::LogDebug(Module::Account, "Add url1 " + urls.at(0));
    Logger::LogDebug(Module::Account, "Add url2 " + urls.at(1));

    auto answer = DiscoverTryUrls(emailAddress, credential, urls);
    if (answer && answer->IsOutlookDataReturned())
        return answer;
    const auto redirect = GetRedirectUrl(domain);
    if (!redirect)
        return answer;
    return DiscoverTryUrls(emailAddress, credential, {*redirect});
}

std::optional<AutodiscoverResponseXml>
Autodiscover::DiscoverTryUrls(const QString& emailAddress, const HttpCredential& credential, const QStringList& urls)
{
    std::optional<AutodiscoverResponseXml> result;
    for (const QString& url : urls) {
        result = DiscoverTryUrl(emailAddress, credential, url);
        if (result && result->IsOutlookDataReturned() && result->Response->Account) {
            const AccountXml& account = *result->Response->Account;
            if (account.Action != "redirectAddr")
                return result;
            Logger::LogDebug(Module::Account,
                             "Redirect EmailAddress='" + account.RedirectAddr + "' is returned, restarting the search");
            return Discover(account.RedirectAddr, credential);
        }
        if (result && result->IsErrorResponseReturned()) {
            const ErrorXml& error = *result->Response->Error;
            Logger::LogError("ErrorCode='" + error.ErrorCode + "', Message='" + error.Message +
                             "' is returned by Audiscover service");
            result.reset();
        }
    }
    return result;
}

std::optional<AutodiscoverResponseXml>
Autodiscover::DiscoverTryUrl(const QString& emailAddress, const HttpCredential& credential, const QString& url)
{
    Logger::LogDebug(Module::Account, "Autodiscover trying '" + emailAddress + "' at '" + url + "'");
    try {
        CalendarHttpClient client("text/xml", credential);
        client.ConnectTimeout = kConnectTimeout;
        client.StallTimeout = kStallTimeout;
        const QString request = Serializers::SerializeXmlElement(AutodiscoverRequestXml::NewRequest(emailAddress));
        const auto response = client.ExecuteRequest(cancel_, url, HttpMethod::Post, request);
        Logger::LogDebug(Module::Network, response.ResponseContent);
        return Serializers::DeserializeXml<AutodiscoverResponseXml>(response.ResponseContent);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Logger::LogError("Autodiscover attempt at '" + url + "' failed", error);
        return std::nullopt;
    }
}

std::optional<QString> Autodiscover::GetRedirectUrl(const QString& domain)
{
    const QString probe = Address("http", "autodiscover." + domain, httpPort, 80);
    Logger::LogDebug(Module::Account, "Trying GET redirect URL on non-SSL URL '" + probe + "'");
    QString location;
    try {
        CalendarHttpClient client;
        client.AllowAutoRedirect = false;
        client.AllowPlainHttp = true;
        client.ConnectTimeout = kConnectTimeout;
        client.StallTimeout = kStallTimeout;
        client.ExecuteRequest(cancel_, probe, HttpMethod::Get);
        Logger::LogDebug(Module::Account, "'" + probe + "' is not configured for redirection");
        return std::nullopt;
    } catch (const HttpException& error) {
        if (!error.StatusCode) {
            Logger::LogWarning("GetRedirectUrl exception: " + error.ToString());
            return std::nullopt;
        }
        if (!error.HasHttpStatusCode(HttpStatusCode::MovedPermanently) &&
            !error.HasHttpStatusCode(HttpStatusCode::Found)) {
            Logger::LogDebug(Module::Account, "'" + probe + "' is not configured for redirection");
            return std::nullopt;
        }
        location = error.Location.value_or(QString());
    }

    const QUrl url(location);
    if (!IsAutodiscoverAddress(url)) {
        Logger::LogDebug(Module::Account, "'" + probe + "' returns invalid redirect url '" + location + "'");
        return std::nullopt;
    }
    // Anyone on the way can answer a plain request, so another host gets the password only with the user's consent.
    if (!IsWithin(url.host(), domain) && !RedirectConsent::Ask(url.host(), cancel_)) {
        Logger::LogDebug(Module::Account, "Redirect to '" + url.host() + "' was not allowed");
        return std::nullopt;
    }
    Logger::LogDebug(Module::Account, "'" + probe + "' returns valid redirect url '" + location + "'");
    return location;
}

void Autodiscover::CheckAndDecrementHops()
{
    if (maxHops_ > 0) {
        --maxHops_;
        return;
    }
    Logger::LogError("The number of hops exceeded the limit");
    throw ArgumentException(Localizer::GetString("HopsLimitExceeded"));
}

AuthenticationMethod Autodiscover::GetAuthenticationMethod(const QString& authPackage)
{
    using enum AuthenticationMethod;
    const QString name = authPackage.toLower();
    for (const auto method : {BASIC, KERB, KERBNTLM, NTLM, CERTIFICATE, NEGOTIATE, NEGO2}) {
        if (name == EnumName(method).toLower())
            return method;
    }
    Logger::LogWarning("Unknown authenticationMethod: " + authPackage);
    return NEGOTIATE;
}

} // namespace Brevant::Exchange
