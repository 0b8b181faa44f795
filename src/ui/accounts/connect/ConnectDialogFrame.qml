import QtQuick
import Quillon.Accounts

/// What all connect dialogs share: their step, and the way back to the kinds of account.
AccountStepDialog {
    required property ConnectAccountDialogBase connection

    stepNumber: connection.stepNumber
    backButtonVisible: !connection.isReconnect
    backButtonEnabled: !connection.isConnecting
    onBackButtonClicked: connection.goBack()
}
