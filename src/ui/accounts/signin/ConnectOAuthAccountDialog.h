#pragma once

#include "common/logging/TimeoutLogger.h"
#include "ui/accounts/connect/ConnectAccountDialogBase.h"

#include <QTimer>

namespace Brevant {

/// Shows a service's own sign-in pages, and takes the token from the redirect with which they end.
class ConnectOAuthAccountDialog : public Brevant::ConnectAccountDialogBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(QString title READ Title CONSTANT)
    /// Where the web view starts; empty while there is to be no web view.
    Q_PROPERTY(QString signInUrl MEMBER signInUrl_ NOTIFY signInUrlChanged)
    Q_PROPERTY(bool isLoading MEMBER isLoading_ NOTIFY isLoadingChanged)
    /// The site of the page in view, as a browser's address bar would show it.
    Q_PROPERTY(QString host MEMBER host_ NOTIFY isLoadingChanged)

public:
    ConnectOAuthAccountDialog(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount);

    /// Begins a new sign-in in a new web view.
    Q_INVOKABLE void start();

    /// Whether the web view may go there. The redirect is taken from it, and nothing reaches another program.
    Q_INVOKABLE bool allowNavigation(const QUrl& uri);
    Q_INVOKABLE void navigationStarting(const QUrl& uri);
    /// `error` is empty for a page that loaded, or that gave way to another.
    Q_INVOKABLE void navigationCompleted(const QUrl& uri, const QString& title, const QString& error);
    /// A link that wants a window of its own, such as the terms of use, goes to the browser.
    Q_INVOKABLE void openLink(const QUrl& uri) const;
    Q_INVOKABLE void webViewUnavailable();

Q_SIGNALS:
    void signInUrlChanged();
    void isLoadingChanged();

protected:
    ConnectOAuthAccountDialog(const QString& view, AnalyticsViewName viewName, AccountType type,
                              const std::shared_ptr<IAccount>& reconnectAccount);

    /// The address of a new sign-in, which outdates the earlier ones. Empty, with the reason in the status, when
    /// none can begin.
    QString BeginSignIn();
    void CloseWebView();
    /// Completes the sign-in if the address is its redirect, and tells whether it is.
    bool TakeRedirect(const QString& url);
    virtual void OnSignInFailed(const std::exception_ptr& error);

private:
    QString Title() const;
    QString HelpUrl() const override;
    QCoro::Task<> AddAccount(QString url);
    void SetLoading(bool isLoading);
    void LogAction(const QString& action, const QUrl& uri = {});
    void NavigationTimeout();

    const std::shared_ptr<IOAuth2Signin> oauth_;
    QString signInUrl_;
    QString host_;
    QString documentTitle_ = "null";
    bool isLoading_ = false;
    /// The redirect has come, so its code is spent and whatever else the web view reports is of no interest.
    bool tokenFound_ = false;
    QTimer navigationTimer_{this};
    TimeoutLogger navigationTrace_;
};

} // namespace Brevant
