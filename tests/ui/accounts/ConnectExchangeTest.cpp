#include "AccountDialogTest.h"
#include "common/settings/ApplicationSettings.h"
#include "providers/exchange/autodiscovery/Autodiscover.h"
#include "support/exchange/ExchangeService.h"

namespace Brevant {
namespace {

using Exchange::Autodiscover;

class ConnectExchange : public AccountDialogTest
{
protected:
    ConnectExchange()
    {
        ApplicationSettings::Instance().ValidateCertificates.Set(false);
        Autodiscover::UsePorts({domain.HttpsPort(), domain.HttpPort()});
        mailbox.UserName = "ann@example.localhost";
        mailbox.Put("<Subject>Kick-off</Subject><Start>2024-03-14T09:00:00Z</Start><End>2024-03-14T10:00:00Z</End>"
                    "<CalendarItemType>Single</CalendarItemType>");
    }
    ~ConnectExchange() override { Autodiscover::UsePorts({}); }

    ExchangeService mailbox{LoopbackServer::Security::SelfSignedTls};
    AutodiscoverService domain;
};

TEST_F(ConnectExchange, AsksBeforeTheSearchSignsInAtAnotherHost)
{
    const QString hosted =
        QString("https://outlook.hosted.localhost:%1/autodiscover/autodiscover.xml").arg(domain.HttpsPort());
    domain.Probe = [hosted](const HttpRequest&) { return HttpResponse::Redirect(hosted); };
    domain.Https["outlook.hosted.localhost"] = [this](const HttpRequest&) {
        return AutodiscoverService::Settings({{"EXPR", mailbox.Url()}}, "basic");
    };

    Choose("Exchange");
    window.Fill("txtBoxEmailAddress", "ann@example.localhost");
    window.Fill("txtBoxPassword", ExchangeService::kPassword);
    window.Press(Qt::Key_Return);
    ASSERT_TRUE(window.Shows("Sign in at another server?"));
    EXPECT_TRUE(ShowsPart("outlook.hosted.localhost"));
    window.Click("Yes");
    FinishSetUp();

    ASSERT_EQ(GetModel().Accounts().size(), 1);
    EXPECT_EQ(GetModel().Accounts().at(0)->AccountSecurityInfo().ServerUrl, mailbox.Url());
    EXPECT_TRUE(WaitUntil([&] { return !GetModel().SearchCalendarItems("Kick-off", true, 1).empty(); }));
}

TEST_F(ConnectExchange, WithoutConsentTheServerIsAskedFor)
{
    domain.Probe = [this](const HttpRequest&) {
        return HttpResponse::Redirect(
            QString("https://outlook.hosted.localhost:%1/autodiscover/autodiscover.xml").arg(domain.HttpsPort()));
    };
    Choose("Exchange");
    window.Fill("txtBoxEmailAddress", "ann@example.localhost");
    window.Fill("txtBoxPassword", ExchangeService::kPassword);
    window.Press(Qt::Key_Return);
    ASSERT_TRUE(window.Shows("Sign in at another server?"));
    window.Click("No");
    EXPECT_TRUE(ShowsPart("could not be found"));
    EXPECT_TRUE(window.Shows("txtBoxServer"));
    EXPECT_FALSE(domain.Requests().join(' ').contains("https://outlook.hosted"));
}

} // namespace
} // namespace Brevant
