#include "ui/accounts/connect/ConnectExchangeAccountDialog.h"

#include "accounts/AccountExceptions.h"
#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/logging/Logger.h"
#include "common/text/Localizer.h"
#include "common/web/QuillonUrl.h"
#include "ui/accounts/connect/ConnectInput.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {

ConnectExchangeAccountDialog::ConnectExchangeAccountDialog(AccountType type,
                                                           const std::shared_ptr<IAccount>& reconnectAccount)
    : ConnectFormDialog("ConnectExchangeView", AnalyticsViewName::ConnectExchangeAccountDialog, type, reconnectAccount,
                        {.AutoDiscover = true, .AccountSecurityStatus = AccountSecurityStatus::UnableToDetermine}),
      redirectQuestions_(SubscribeOnGui(RedirectConsent::Asked(), this,
                                        [](const std::shared_ptr<const RedirectConsent::Question>& question) {
                                            StartDetached(AskAboutRedirect(question));
                                        }))
{
}

QCoro::Task<> ConnectExchangeAccountDialog::AskAboutRedirect(std::shared_ptr<const RedirectConsent::Question> question)
{
    using namespace Fennick::QuillonMessageDialog;
    // The search waits while the question is held; letting go of it unanswered is no.
    auto answer = ShowYesNoDialog(Localizer::GetString("AutodiscoverRedirectQuestion", question->Host),
                                  Localizer::GetString("AutodiscoverRedirectTitle"));
    if (co_await answer == DialogResult::Yes)
        question->Allow();
}

void ConnectExchangeAccountDialog::SetUsesNtlm(bool usesNtlm)
{
    Edit(input_.AuthenticationMethod, usesNtlm ? AuthenticationMethod::NTLM : AuthenticationMethod::BASIC);
}

QString ConnectExchangeAccountDialog::HelpUrl() const
{
    return QuillonUrl::FaqConfiguringExchange();
}

void ConnectExchangeAccountDialog::TidyInput()
{
    input_.ServerUrl = CompleteExchangeServer(input_.ServerUrl);
}

bool ConnectExchangeAccountDialog::VerifyUserInput() const
{
    const bool knowsServer = input_.AutoDiscover || (!input_.ServerUrl.isEmpty() && !input_.UserName.isEmpty());
    return knowsServer && !input_.EMailAdress.isEmpty() && !input_.Password.isEmpty();
}

AccountSecurityInfo ConnectExchangeAccountDialog::GetSecurityInfo() const
{
    AccountSecurityInfo securityInfo = input_;
    // An address left in the hidden box would be used instead of searching.
    if (securityInfo.AutoDiscover)
        securityInfo.ServerUrl.clear();
    return securityInfo;
}

void ConnectExchangeAccountDialog::OnConnectFailed(const std::exception_ptr& error)
{
    if (!input_.AutoDiscover) {
        Logger::LogError("Error (re)connecting Exchange account", error);
        ShowConnectError(error);
        return;
    }
    SetAutoDiscover(false);
    SetUsesNtlm(false);
    SetStatus(Localizer::GetString("AutodiscoveryFailed"),
              ErrorAs<AccountAuthorizationException>(error) ? GetAdvice(error) : QString());
}

} // namespace Brevant
