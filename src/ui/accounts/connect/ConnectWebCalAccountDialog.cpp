#include "ui/accounts/connect/ConnectWebCalAccountDialog.h"

#include "common/logging/Logger.h"

namespace Brevant {

ConnectWebCalAccountDialog::ConnectWebCalAccountDialog(const std::shared_ptr<IAccount>& reconnectAccount)
    : ConnectFormDialog("ConnectWebCalView", AnalyticsViewName::ConnectWebCalAccountDialog, AccountType::WebCal,
                        reconnectAccount)
{
}

void ConnectWebCalAccountDialog::Subscribe(const QString& serverUrl)
{
    SetServerUrl(serverUrl);
    connectAccount();
}

void ConnectWebCalAccountDialog::OnConnectFailed(const std::exception_ptr& error)
{
    Logger::LogError("Error (re)connecting WebCal account", error);
    ShowConnectError(error);
}

} // namespace Brevant
