/*
 * Tests the search that finds a mailbox's server from an e-mail address. A local service plays the
 * HTTPS hosts of the domain and the plain HTTP probe, and its handlers decide which of them
 * answers and how. Discover runs one search; the tests then compare its result and the list of
 * requests the service saw, which shows the order of hosts and where credentials went. The last
 * test goes through a whole connect and checks that the address found is stored.
 */
#include "providers/exchange/autodiscovery/Autodiscover.h"

#include "ExchangeFixture.h"
#include "accounts/RedirectConsent.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"

namespace Brevant {
namespace {

using Exchange::Autodiscover;
using Exchange::EwsInfo;

// The address must lie in this domain, since the handlers are registered under host names derived
// from it.
constexpr auto kDomain = "example.localhost";
constexpr auto kAddress = "ann@example.localhost";
constexpr auto kPath = "/autodiscover/autodiscover.xml";

class AutodiscoverTest : public ExchangeFixture
{
protected:
    AutodiscoverTest()
    {
        // The last test reaches its mailbox through a self-signed certificate, which validation
        // would refuse.
        ApplicationSettings::Instance().ValidateCertificates.Set(false);
        // The ports belong to the class, not to one search, so they hold for every Autodiscover
        // until they are reset. Domain is a member and therefore already exists when this body
        // runs.
        Autodiscover::UsePorts({Domain.HttpsPort(), Domain.HttpPort()});
    }
    // Resets the shared ports, so that tests running later do not search on those of a service
    // that is gone.
    ~AutodiscoverTest() override { Autodiscover::UsePorts({}); }

    std::optional<EwsInfo> Discover(const QString& address = kAddress)
    {
        return Autodiscover({}).DiscoverEwsUrl(address, {address, "pw"});
    }

    /// The requests that were answered, not the challenges before them.
    QStringList Asked() const
    {
        QStringList asked;
        for (const QString& request : Domain.Requests()) {
            // An HTTPS request counts once it carries credentials. The plain probe never does, so
            // it is recognised by its scheme instead.
            if (request.endsWith("+credentials") || request.startsWith("http:"))
                asked += request;
        }
        return asked;
    }

    QString Https(const QString& host) const
    {
        // The port is written out because a redirect has to lead to the one on which the local
        // service listens.
        return QString("https://%1:%2%3").arg(host).arg(Domain.HttpsPort()).arg(kPath);
    }

    AutodiscoverService Domain;
};

TEST_F(AutodiscoverTest, TriesTheDomainThenItsAutodiscoverHostThenThePlainProbe)
{
    // No handler is set, so every step fails. That is an empty result, not an exception.
    EXPECT_EQ(Discover(), std::nullopt);
    EXPECT_THAT(Domain.Requests(), ElementsAre(QString("https://example.localhost") + kPath,
                                               QString("https://autodiscover.example.localhost") + kPath,
                                               QString("http://autodiscover.example.localhost") + kPath));
}

TEST_F(AutodiscoverTest, ACancelledSearchEndsAtOnce)
{
    std::stop_source stop;
    stop.request_stop();
    // Called directly, since Discover passes a token that cannot be stopped.
    EXPECT_THROW(Autodiscover(stop.get_token()).DiscoverEwsUrl(kAddress, {kAddress, "pw"}), OperationCanceledException);
    EXPECT_THAT(Domain.Requests(), IsEmpty());
}

TEST_F(AutodiscoverTest, ReadsTheFirstExprProtocol)
{
    // The domain itself has no handler, so the search gets to this second host. The handler also
    // compares the whole request body.
    Domain.Https["autodiscover.example.localhost"] = [](const HttpRequest& request) {
        EXPECT_EQ(
            request.Text(),
            R"(<Autodiscover xmlns="http://schemas.microsoft.com/exchange/autodiscover/outlook/requestschema/2006">)"
            "<Request><EMailAddress>ann@example.localhost</EMailAddress><AcceptableResponseSchema>"
            "http://schemas.microsoft.com/exchange/autodiscover/outlook/responseschema/2006a"
            "</AcceptableResponseSchema></Request></Autodiscover>");
        // The EXCH entry comes first and has a valid address, yet the EXPR entry after it must
        // win.
        return AutodiscoverService::Settings({{"EXCH", "https://other/EWS/Exchange.asmx"},
                                              {"EXPR", "https://mail.example.localhost/EWS/Exchange.asmx"}});
    };
    const auto found = Discover();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Url, "https://mail.example.localhost/EWS/Exchange.asmx");
    EXPECT_EQ(found->AuthenticationMethod, AuthenticationMethod::NTLM);
}

TEST_F(AutodiscoverTest, AnswersWithoutUsableSettingsGiveNone)
{
    // Each answer does hold settings, but no address to use: the wrong type, the type in lower
    // case, since case matters, an http address, and one without a host.
    const std::pair<const char*, HttpResponse> cases[] = {
        {"no EXPR", AutodiscoverService::Settings({{"EXCH", "https://mail/EWS/Exchange.asmx"}})},
        {"lower case", AutodiscoverService::Settings({{"expr", "https://mail/EWS/Exchange.asmx"}})},
        {"in the clear", AutodiscoverService::Settings({{"EXPR", "http://mail/EWS/Exchange.asmx"}})},
        {"relative", AutodiscoverService::Settings({{"EXPR", "/EWS/Exchange.asmx"}})},
    };
    for (const auto& [name, answer] : cases) {
        // The answer is captured by copy because the handler stays registered after the round of
        // the loop that made it.
        Domain.Https[kDomain] = [answer](const HttpRequest&) { return answer; };
        EXPECT_EQ(Discover(), std::nullopt) << name;
    }
    // Settings end the search at the first host.
    EXPECT_FALSE(Asked().join(' ').contains("autodiscover.example"));
}

TEST_F(AutodiscoverTest, AnErrorAnswerMovesOnToTheNextHost)
{
    // An error is no settings document, so the search goes on. Settings without a usable address
    // would have ended it here, as the test before this one shows.
    Domain.Https[kDomain] = [](const HttpRequest&) { return AutodiscoverService::Error("500"); };
    Domain.Https["autodiscover.example.localhost"] = [](const HttpRequest&) {
        // The name of the sign-in method is one that nobody knows, which must lead to NEGOTIATE
        // and not to a failure.
        return AutodiscoverService::Settings({{"EXPR", "https://mail/EWS/Exchange.asmx"}}, "Kerberos-ish");
    };
    const auto found = Discover();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->AuthenticationMethod, AuthenticationMethod::NEGOTIATE);
}

TEST_F(AutodiscoverTest, RedirectedAddressesRestartTheSearchTenTimesAtMost)
{
    int hops = 0;
    Domain.Https[kDomain] = [&](const HttpRequest&) {
        // Each answer gives a new address in the same domain, ann1, ann2 and so on, so the search
        // comes back to this handler every time.
        return AutodiscoverService::RedirectAddress(QString("ann%1@example.localhost").arg(++hops));
    };
    try {
        Discover();
        FAIL() << "No error";
    } catch (const ArgumentException& error) {
        // Compared through the localizer, so the check does not depend on the language of the
        // text.
        EXPECT_EQ(error.Message(), Localizer::GetString("HopsLimitExceeded"));
    }
    // The tenth redirect is still received, but ann10 is not searched for.
    EXPECT_EQ(hops, 10);
}

TEST_F(AutodiscoverTest, ADomainMustBeAHostName)
{
    // In turn: an empty domain, none at all, and domains with a path, a port, a query and a
    // fragment. Put into a URL, the last four would change more than its host.
    for (const char* address : {"ann@", "ann", "ann@evil.org/x", "ann@evil.org:444", "ann@evil.org?", "ann@evil#x"})
        EXPECT_THROW(Discover(address), ArgumentException) << address;

    // A redirected address is held to the same rule.
    Domain.Https[kDomain] = [](const HttpRequest&) { return AutodiscoverService::RedirectAddress("x@evil.org/path"); };
    EXPECT_THROW(Discover(), ArgumentException);
    // The domain is the text between the first and the second "@".
    Domain.Https.clear();
    // The handlers were cleared because the redirect set above would lead to the refused address
    // again. With nobody answering, an accepted domain gives an empty result instead of an
    // exception.
    EXPECT_EQ(Discover("ann@example.localhost@more"), std::nullopt);
    EXPECT_TRUE(Domain.Requests().contains(QString("https://example.localhost") + kPath));
}

TEST_F(AutodiscoverTest, TheProbeIsFollowedWithinTheDomainOnly)
{
    const QString inDomain = Https("mail.example.localhost");
    // No HTTPS host of the search has an answer, so it reaches the probe, whose redirect leads to
    // a host below example.localhost. That needs no consent.
    Domain.Probe = [&](const HttpRequest&) { return HttpResponse::Redirect(inDomain); };
    Domain.Https["mail.example.localhost"] = [](const HttpRequest&) {
        return AutodiscoverService::Settings({{"EXPR", "https://mail.example.localhost/EWS/Exchange.asmx"}});
    };
    EXPECT_TRUE(Discover());
    EXPECT_EQ(Asked().last(), "https://mail.example.localhost" + QString(kPath) + "+credentials");
    // The probe goes out unencrypted, so no request over http may carry credentials.
    for (const QString& request : Domain.Requests()) {
        if (request.startsWith("http:")) {
            EXPECT_FALSE(request.endsWith("+credentials")) << request.toStdString();
        }
    }
}

TEST_F(AutodiscoverTest, AnotherHostNeedsTheUsersConsent)
{
    // This host lies outside example.localhost, so the redirect must not be followed without
    // asking.
    const QString elsewhere = Https("outlook.hosted.localhost");
    Domain.Probe = [&](const HttpRequest&) { return HttpResponse::Redirect(elsewhere); };
    Domain.Https["outlook.hosted.localhost"] = [](const HttpRequest&) {
        return AutodiscoverService::Settings({{"EXPR", "https://outlook.hosted.localhost/EWS/Exchange.asmx"}});
    };

    // Without a window nobody answers, which is no.
    EXPECT_EQ(Discover(), std::nullopt);
    // Not even a request without credentials may reach the host before the user has agreed.
    EXPECT_FALSE(Domain.Requests().join(' ').contains("https://outlook.hosted"));

    QStringList asked;
    bool allow = false;
    const auto subscription =
        RedirectConsent::Asked().Subscribe([&](const std::shared_ptr<const RedirectConsent::Question>& question) {
            asked += question->Host;
            // Returning without a call to Allow counts as a refusal.
            if (allow)
                question->Allow();
        });
    EXPECT_EQ(Discover(), std::nullopt);
    // The handler reads this variable by reference, so the same subscription now agrees.
    allow = true;
    EXPECT_TRUE(Discover());
    // Two questions for two searches: the first refusal was not remembered. The search before the
    // subscription is not in the list.
    EXPECT_THAT(asked, ElementsAre("outlook.hosted.localhost", "outlook.hosted.localhost"));
}

TEST_F(AutodiscoverTest, InvalidProbeRedirectsAreIgnored)
{
    // The first location has the wrong scheme, the second the right scheme and host but another
    // path.
    for (const QString& location :
         {QString("http://mail.example.localhost") + kPath, Https("mail.example.localhost").replace(kPath, "/other")}) {
        Domain.Probe = [&](const HttpRequest&) { return HttpResponse::Redirect(location); };
        EXPECT_EQ(Discover(), std::nullopt) << location.toStdString();
    }
    // Written in capitals, scheme and path are still those of autodiscover.
    Domain.Probe = [&](const HttpRequest&) {
        return HttpResponse::Redirect(
            QString("HTTPS://mail.example.localhost:%1/AUTODISCOVER/AUTODISCOVER.XML").arg(Domain.HttpsPort()));
    };
    Domain.Https["mail.example.localhost"] = [](const HttpRequest&) {
        return AutodiscoverService::Settings({{"EXPR", "https://mail.example.localhost/EWS/Exchange.asmx"}});
    };
    EXPECT_TRUE(Discover());
}

TEST_F(AutodiscoverTest, TheAddressFoundAtConnectIsKept)
{
    // The search accepts https addresses only, so the mailbox it finds has to speak TLS.
    ExchangeService secure(LoopbackServer::Security::SelfSignedTls);
    secure.Put(Single("Found", 21));
    Domain.Https[kDomain] = [&](const HttpRequest&) {
        // The method is given in lower case and must still be read as BASIC.
        return AutodiscoverService::Settings({{"EXPR", secure.Url()}}, "basic");
    };
    AccountSecurityInfo credentials{
        .EMailAdress = ExchangeService::kAddress, .Password = ExchangeService::kPassword, .AutoDiscover = true};
    // The mailbox's own address is on the test domain, but signs in as the service knows it.
    credentials.EMailAdress = kAddress;
    credentials.UserName = ExchangeService::kAddress;
    Device::Connect(std::make_shared<ExchangeAccountFactory>(), credentials);
    // The connect stores both results of the search with the account.
    EXPECT_EQ(Account().AccountSecurityInfo().ServerUrl, secure.Url());
    EXPECT_EQ(Account().AccountSecurityInfo().AuthenticationMethod, AuthenticationMethod::BASIC);

    // Counted after the connect, so that any later search would raise the number.
    const qsizetype searched = Domain.Requests().size();
    Restart();
    Sync();
    // The item exists only in the TLS service, so showing it proves that the stored address was
    // used after the restart.
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Found"));
    EXPECT_EQ(Domain.Requests().size(), searched);
}

} // namespace
} // namespace Brevant
