#pragma once

#include "common/http/HttpTypes.h"
#include "common/serialization/Fields.h"
#include "common/settings/AccountSecurityInfo.h"

#include <stop_token>

namespace Brevant::Exchange {

namespace AutodiscoverNamespaces {
inline constexpr auto OutlookRequestNamespace =
    "http://schemas.microsoft.com/exchange/autodiscover/outlook/requestschema/2006";
inline constexpr auto OutlookResponseNamespace =
    "http://schemas.microsoft.com/exchange/autodiscover/outlook/responseschema/2006a";
inline constexpr auto AutodiscoverResponseNamespace =
    "http://schemas.microsoft.com/exchange/autodiscover/responseschema/2006";
} // namespace AutodiscoverNamespaces

struct RequestXml
{
    QString EMailAddress;
    QString AcceptableResponseSchema;

    static void Describe(FieldList<RequestXml>& field)
    {
        field("EMailAddress", &RequestXml::EMailAddress);
        field("AcceptableResponseSchema", &RequestXml::AcceptableResponseSchema);
    }
};

struct AutodiscoverRequestXml
{
    RequestXml Request;

    static AutodiscoverRequestXml NewRequest(const QString& address)
    {
        return {{address, AutodiscoverNamespaces::OutlookResponseNamespace}};
    }

    static constexpr auto kXmlName = "Autodiscover";
    static constexpr auto kXmlNamespace = AutodiscoverNamespaces::OutlookRequestNamespace;
    static void Describe(FieldList<AutodiscoverRequestXml>& field)
    {
        field("Request", &AutodiscoverRequestXml::Request);
    }
};

struct ProtocolXml
{
    QString Type;
    QString ASUrl;
    QString AuthPackage;

    static void Describe(FieldList<ProtocolXml>& field)
    {
        field("Type", &ProtocolXml::Type);
        field("ASUrl", &ProtocolXml::ASUrl);
        field("AuthPackage", &ProtocolXml::AuthPackage);
    }
};

struct AccountXml
{
    QString Action;
    QString RedirectAddr;
    std::vector<ProtocolXml> Protocol;

    static void Describe(FieldList<AccountXml>& field)
    {
        field("Action", &AccountXml::Action);
        field("RedirectAddr", &AccountXml::RedirectAddr);
        field("Protocol", &AccountXml::Protocol).Repeated();
    }
};

struct ErrorXml
{
    QString ErrorCode;
    QString Message;

    static void Describe(FieldList<ErrorXml>& field)
    {
        field("ErrorCode", &ErrorXml::ErrorCode);
        field("Message", &ErrorXml::Message);
    }
};

/// The settings for Outlook, or an error; both come as an element "Response", in two namespaces.
struct ResponseXml
{
    std::optional<AccountXml> Account;
    std::optional<ErrorXml> Error;

    static void Describe(FieldList<ResponseXml>& field)
    {
        field("Account", &ResponseXml::Account);
        field("Error", &ResponseXml::Error);
    }
};

struct AutodiscoverResponseXml
{
    std::optional<ResponseXml> Response;

    bool IsOutlookDataReturned() const { return Response && !Response->Error; }
    bool IsErrorResponseReturned() const { return Response && Response->Error; }

    static void Describe(FieldList<AutodiscoverResponseXml>& field)
    {
        field("Response", &AutodiscoverResponseXml::Response);
    }
};

/// Where a mailbox's web service is, and how it signs in.
struct EwsInfo
{
    QString Url;
    Brevant::AuthenticationMethod AuthenticationMethod = AuthenticationMethod::NEGOTIATE;
};

/// Finds the web service of a mailbox from its address with the plain-XML autodiscover of the Outlook provider: it
/// asks the mail domain and its autodiscover host, follows address redirections, and at last a redirection announced
/// over plain HTTP. The password goes only to https addresses within the mail domain, and to another host only when
/// the user allows it (`RedirectConsent`). One object serves one search.
class Autodiscover
{
public:
    static constexpr auto AutodiscoverPath = "/autodiscover/autodiscover.xml";

    explicit Autodiscover(std::stop_token cancel) : cancel_(std::move(cancel)) {}

    /// None when nothing usable was found. Throws `ArgumentException` for an address without a valid domain and when
    /// redirections go on too long, and `OperationCanceledException`.
    std::optional<EwsInfo> DiscoverEwsUrl(const QString& emailAddress, const HttpCredential& credential);

    std::optional<AutodiscoverResponseXml> Discover(const QString& emailAddress, const HttpCredential& credential,
                                                    int maxHops);

    static Brevant::AuthenticationMethod GetAuthenticationMethod(const QString& authPackage);

    /// The ports of the two schemes, for a server that listens on others.
    struct Ports
    {
        int Https = 443;
        int Http = 80;
    };
    static void UsePorts(Ports ports);

private:
    std::optional<AutodiscoverResponseXml> Discover(const QString& emailAddress, const HttpCredential& credential);
    std::optional<AutodiscoverResponseXml> DiscoverTryUrls(const QString& emailAddress,
                                                           const HttpCredential& credential, const QStringList& urls);
    std::optional<AutodiscoverResponseXml> DiscoverTryUrl(const QString& emailAddress, const HttpCredential& credential,
                                                          const QString& url);
    /// The https address that the probe points to, if it may be used.
    std::optional<QString> GetRedirectUrl(const QString& domain);
    void CheckAndDecrementHops();

    std::stop_token cancel_;
    int maxHops_ = 0;
};

} // namespace Brevant::Exchange
