#pragma once

#include "ui/accounts/connect/ConnectFormDialog.h"

namespace Brevant {

/// Asks for the address of a calendar feed.
class ConnectWebCalAccountDialog : public ConnectFormDialog
{
public:
    explicit ConnectWebCalAccountDialog(const std::shared_ptr<IAccount>& reconnectAccount);

    /// Fills in the address and tries it. The dialog must be open.
    void Subscribe(const QString& serverUrl);

private:
    bool VerifyUserInput() const override { return !input_.ServerUrl.isEmpty(); }
    void OnConnectFailed(const std::exception_ptr& error) override;
};

} // namespace Brevant
