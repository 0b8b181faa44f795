#include "ui/accounts/connect/ConnectFormDialog.h"

#include "common/async/Detached.h"
#include "common/text/Localizer.h"

namespace Brevant {

ConnectFormDialog::ConnectFormDialog(const QString& view, AnalyticsViewName viewName, AccountType type,
                                     const std::shared_ptr<IAccount>& reconnectAccount,
                                     const AccountSecurityInfo& blank)
    : ConnectAccountDialogBase(view, viewName, type, reconnectAccount),
      input_(reconnectAccount ? reconnectAccount->AccountSecurityInfo() : blank)
{
}

void ConnectFormDialog::connectAccount()
{
    if (IsConnecting())
        return;

    for (QString* text : {&input_.EMailAdress, &input_.Domain, &input_.UserName, &input_.Password, &input_.ServerUrl})
        *text = text->trimmed();
    TidyInput();
    isInputMissing_ = !VerifyUserInput();
    Q_EMIT inputChanged();

    const QString inputError = isInputMissing_ ? Localizer::GetString("Dialog_InvalidUserInput") : GetInputError();
    SetStatus(inputError);
    if (inputError.isEmpty())
        StartDetached(Connect());
}

QCoro::Task<> ConnectFormDialog::Connect()
{
    const QPointer alive(this);
    SetConnectionStatus(true);
    try {
        auto attempt = CreateOrReconnectAccount(GetSecurityInfo(), GetOptions());
        co_await attempt;
    } catch (...) {
        if (!alive || !IsOpen())
            co_return;
        OnConnectFailed(std::current_exception());
    }
    SetConnectionStatus(false);
}

} // namespace Brevant
