#pragma once

#include "model/accounts/ICalendarAccount.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

namespace Brevant {

class AddAccountDialogBase;
class ConnectAccountDialogBase;

/// The way into the account dialogs, and the road from one to the next: choose a kind, connect, set up, done. Each
/// member opens a dialog and returns; the dialogs look after themselves.
class AccountDialogs : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Step 1 of adding an account. The task may be dropped; it completes when the user has left the last dialog.
    QCoro::Task<> ShowChooseAccountType();
    /// Subscribes to the feed of a `webcal:` link.
    void ShowWebCalDialog(const QString& webcalServerUrl);
    /// Asks for new credentials, and synchronises the account once they are accepted.
    void ShowReconnect(const std::shared_ptr<IAccount>& account);
    /// The calendars of a stored account, with the button that removes it. The task may be dropped.
    QCoro::Task<> ShowAccountSettings(std::shared_ptr<ICalendarAccount> account);

    bool IsAnyAccountDialogOpen() const { return openDialogs_ > 0; }

Q_SIGNALS:
    /// Raise it with the address by which the browser came back; a sign-in that waits for the browser takes it.
    void OAuthUriSchemendOpened(const QString& redirectUri);
    /// The last step's wish to see the colour settings.
    void ColorSettingsRequested();
    /// The last open account dialog has closed. Accounts may have been added, changed or removed.
    void Finished();

private:
    void ShowChooser(bool playAnimation);
    void ShowConnect(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount);
    std::unique_ptr<ConnectAccountDialogBase>
    CreateConnectAccountDialog(AccountType type, const std::shared_ptr<IAccount>& reconnectAccount);
    void OpenConnect(std::unique_ptr<ConnectAccountDialogBase> dialog);
    void ShowSetup(const std::shared_ptr<ICalendarAccount>& account, const std::vector<ICalendar>& calendars,
                   bool isNewAccount);
    void ShowAccountAdded(const IAccount& account);
    void Open(std::unique_ptr<AddAccountDialogBase> dialog, bool playAnimation);

    int openDialogs_ = 0;
    QPointer<AddAccountDialogBase> chooser_;
};

} // namespace Brevant
