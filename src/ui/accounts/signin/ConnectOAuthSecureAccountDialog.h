#pragma once

#include "ui/accounts/signin/ConnectOAuthAccountDialog.h"

namespace Brevant {

/// A sign-in that the user may also do in their own browser, which hands the redirect to the running application.
class ConnectOAuthSecureAccountDialog : public Brevant::ConnectOAuthAccountDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(bool isWaitingForBrowser MEMBER isWaitingForBrowser_ NOTIFY isWaitingForBrowserChanged)

public:
    ConnectOAuthSecureAccountDialog(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount);

    Q_INVOKABLE void signInWithBrowser();
    /// Does nothing unless the browser is being waited for.
    void OAuthUriSchemendOpened(const QString& uri);

Q_SIGNALS:
    void isWaitingForBrowserChanged();

private:
    void OnSignInFailed(const std::exception_ptr& error) override;
    QCoro::Task<> ShowErrorAndClose(QString message);

    bool isWaitingForBrowser_ = false;
};

} // namespace Brevant
