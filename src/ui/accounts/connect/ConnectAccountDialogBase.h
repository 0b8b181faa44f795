#pragma once

#include "model/accounts/IAccountFactory.h"
#include "model/accounts/ICalendarAccount.h"
#include "ui/accounts/AccountTypeVM.h"
#include "ui/accounts/AddAccountDialogBase.h"

namespace Brevant {

/// Step 2, and the repair of a stored account: gets credentials and tries them. Closing it abandons the attempt.
class ConnectAccountDialogBase : public Brevant::AddAccountDialogBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(Brevant::AccountTypeVM kind READ Kind CONSTANT)
    Q_PROPERTY(bool isReconnect READ IsReconnect CONSTANT)
    /// Whose account is being repaired.
    Q_PROPERTY(QString reconnectEMail READ ReconnectEMail CONSTANT)
    Q_PROPERTY(bool hasHelp READ HasHelp CONSTANT)
    Q_PROPERTY(bool isConnecting READ IsConnecting NOTIFY isConnectingChanged)
    /// What is wrong, if anything, and the service's own words for it.
    Q_PROPERTY(QString status MEMBER status_ NOTIFY statusChanged)
    Q_PROPERTY(QString statusDetail MEMBER statusDetail_ NOTIFY statusChanged)

public:
    ~ConnectAccountDialogBase() override;

    AccountTypeVM Kind() const { return kind_; }
    bool IsReconnect() const { return reconnectAccount_ != nullptr; }
    QString ReconnectEMail() const;
    bool IsConnecting() const { return isConnecting_; }

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void openHelp() const;

Q_SIGNALS:
    /// The account is connected but not stored.
    void AccountCreated(const std::shared_ptr<Brevant::ICalendarAccount>& account);
    void NavigationBackRequested();
    void isConnectingChanged();
    void statusChanged();

protected:
    ConnectAccountDialogBase(const QString& view, AnalyticsViewName viewName, AccountType type,
                             std::shared_ptr<IAccount> reconnectAccount);

    AccountType Type() const { return kind_.AccountType; }
    /// Empty when there is no page to lead to.
    virtual QString HelpUrl() const { return {}; }
    bool HasHelp() const { return !HelpUrl().isEmpty(); }
    std::stop_token CancellationToken() const { return cancellation_.get_token(); }

    /// Closes the dialog when the service accepts, and otherwise throws.
    QCoro::Task<> CreateOrReconnectAccount(AccountSecurityInfo securityInfo,
                                           std::shared_ptr<const IAccountOptions> options);

    void SetConnectionStatus(bool connecting);
    void SetStatus(const QString& status, const QString& detail = {});
    void ShowConnectError(const std::exception_ptr& error);
    QString GetConnectErrorString(const std::exception_ptr& error) const;
    QString GetAdvice(const std::exception_ptr& error) const;

private:
    AccountTypeVM kind_;
    const std::shared_ptr<IAccount> reconnectAccount_;
    std::stop_source cancellation_;
    bool isConnecting_ = false;
    QString status_;
    QString statusDetail_;
};

} // namespace Brevant
