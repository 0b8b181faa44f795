#pragma once

#include "ui/accounts/connect/ConnectAccountDialogBase.h"

namespace Brevant {

/// A connect dialog into which the user types. It edits a copy of the security info, and shows the fields it needs.
class ConnectFormDialog : public Brevant::ConnectAccountDialogBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(QString serverUrl READ ServerUrl WRITE SetServerUrl NOTIFY inputChanged)
    Q_PROPERTY(QString userName READ UserName WRITE SetUserName NOTIFY inputChanged)
    Q_PROPERTY(QString password READ Password WRITE SetPassword NOTIFY inputChanged)
    /// The last attempt was refused for an empty field.
    Q_PROPERTY(bool isInputMissing MEMBER isInputMissing_ NOTIFY inputChanged)

public:
    /// Does nothing while an attempt runs.
    Q_INVOKABLE void connectAccount();

Q_SIGNALS:
    void inputChanged();

protected:
    /// `blank` is what a new account starts from.
    ConnectFormDialog(const QString& view, AnalyticsViewName viewName, AccountType type,
                      const std::shared_ptr<IAccount>& reconnectAccount, const AccountSecurityInfo& blank = {});

    /// Rewrites the trimmed input where the user should see the result.
    virtual void TidyInput() {}
    /// Whether every required field is filled.
    virtual bool VerifyUserInput() const = 0;
    /// What else is wrong with the input; empty when it may be sent.
    virtual QString GetInputError() const { return {}; }
    /// What the service is given. May throw, which counts as a failed attempt.
    virtual AccountSecurityInfo GetSecurityInfo() const { return input_; }
    virtual std::shared_ptr<const IAccountOptions> GetOptions() const { return std::make_shared<IAccountOptions>(); }
    virtual void OnConnectFailed(const std::exception_ptr& error) = 0;

    template <class T>
    void Edit(T& field, const T& value)
    {
        field = value;
        Q_EMIT inputChanged();
    }

    QString ServerUrl() const { return input_.ServerUrl; }
    QString UserName() const { return input_.UserName; }
    QString Password() const { return input_.Password; }
    void SetServerUrl(const QString& text) { Edit(input_.ServerUrl, text); }
    void SetUserName(const QString& text) { Edit(input_.UserName, text); }
    void SetPassword(const QString& text) { Edit(input_.Password, text); }

    AccountSecurityInfo input_;

private:
    QCoro::Task<> Connect();

    bool isInputMissing_ = false;
};

} // namespace Brevant
