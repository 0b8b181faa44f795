#pragma once

#include "ui/accounts/connect/ConnectFormDialog.h"

namespace Brevant {

/// Asks for the user name and password of any kind of CalDAV account, and for the server unless the kind implies it.
class ConnectCaldavAccountDialog : public Brevant::ConnectFormDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(bool askServerUrl MEMBER askServerUrl_ CONSTANT)
    Q_PROPERTY(QString serverPlaceholder MEMBER serverPlaceholder_ CONSTANT)
    Q_PROPERTY(QString userNamePlaceholder MEMBER userNamePlaceholder_ CONSTANT)
    Q_PROPERTY(QString passwordPlaceholder MEMBER passwordPlaceholder_ CONSTANT)
    Q_PROPERTY(QString passwordPolicy MEMBER passwordPolicy_ CONSTANT)
    Q_PROPERTY(bool hasAdvancedOptions MEMBER hasAdvancedOptions_ CONSTANT)
    /// The number of a `ServerUrlType`.
    Q_PROPERTY(int selectedServerUrlType MEMBER selectedServerUrlType_ NOTIFY optionsChanged)
    Q_PROPERTY(bool writeTimeZones MEMBER writeTimeZones_ NOTIFY optionsChanged)

public:
    ConnectCaldavAccountDialog(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount,
                               AccountAuthorizationMode mode);

Q_SIGNALS:
    void optionsChanged();

private:
    QString HelpUrl() const override;
    void TidyInput() override;
    bool VerifyUserInput() const override;
    QString GetInputError() const override;
    AccountSecurityInfo GetSecurityInfo() const override;
    std::shared_ptr<const IAccountOptions> GetOptions() const override;
    void OnConnectFailed(const std::exception_ptr& error) override;

    bool askServerUrl_;
    bool hasAdvancedOptions_;
    QString serverPlaceholder_;
    QString userNamePlaceholder_;
    QString passwordPlaceholder_;
    QString passwordPolicy_;
    int selectedServerUrlType_ = 0;
    bool writeTimeZones_ = true;
};

} // namespace Brevant
