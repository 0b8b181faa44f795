#pragma once

#include "model/accounts/ICalendarAccount.h"

#include <QCoroTask>
#include <QObject>

namespace Brevant {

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
    /// The calendars of a stored account, with the button that removes it.
    void ShowAccountSettings(const std::shared_ptr<ICalendarAccount>& account);

    bool IsAnyAccountDialogOpen() const { return openDialogs_ > 0; }

    /// Completes the sign-in that waits for the browser, if there is one.
    void OAuthUriSchemendOpened(const QString& redirectUri);

Q_SIGNALS:
    /// The last step's wish to see the colour settings.
    void ColorSettingsRequested();
    /// The last open account dialog has closed. Accounts may have been added, changed or removed.
    void Finished();

private:
    int openDialogs_ = 0;
};

} // namespace Brevant
