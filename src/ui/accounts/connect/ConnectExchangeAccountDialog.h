#pragma once

#include "accounts/RedirectConsent.h"
#include "ui/accounts/connect/ConnectFormDialog.h"

namespace Brevant {

/// Asks for an e-mail address and a password, and for the rest once autodiscover has failed or is switched off.
class ConnectExchangeAccountDialog : public Brevant::ConnectFormDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(QString emailAddress READ EMailAddress WRITE SetEMailAddress NOTIFY inputChanged)
    Q_PROPERTY(QString domain READ Domain WRITE SetDomain NOTIFY inputChanged)
    Q_PROPERTY(bool autoDiscover READ AutoDiscover WRITE SetAutoDiscover NOTIFY inputChanged)
    /// The other choice is Basic.
    Q_PROPERTY(bool usesNtlm READ UsesNtlm WRITE SetUsesNtlm NOTIFY inputChanged)

public:
    ConnectExchangeAccountDialog(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount);

private:
    QString EMailAddress() const { return input_.EMailAdress; }
    QString Domain() const { return input_.Domain; }
    bool AutoDiscover() const { return input_.AutoDiscover; }
    bool UsesNtlm() const { return input_.AuthenticationMethod == AuthenticationMethod::NTLM; }
    void SetEMailAddress(const QString& text) { Edit(input_.EMailAdress, text); }
    void SetDomain(const QString& text) { Edit(input_.Domain, text); }
    void SetAutoDiscover(bool isOn) { Edit(input_.AutoDiscover, isOn); }
    void SetUsesNtlm(bool usesNtlm);

    QString HelpUrl() const override;
    void TidyInput() override;
    bool VerifyUserInput() const override;
    AccountSecurityInfo GetSecurityInfo() const override;
    void OnConnectFailed(const std::exception_ptr& error) override;

    /// Lets the user allow the search to send the password to a server outside the mail domain.
    static QCoro::Task<> AskAboutRedirect(std::shared_ptr<const RedirectConsent::Question> question);

    EventSubscription redirectQuestions_;
};

} // namespace Brevant
