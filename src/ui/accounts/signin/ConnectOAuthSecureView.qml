import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

SignInFrame {
    id: root

    required property ConnectOAuthSecureAccountDialog viewModel

    signIn: viewModel

    LinkButton {
        objectName: "btnExternalBrowserLogin"
        visible: root.showsPages && !root.viewModel.isConnecting
        text: Localizer.text("txtExternalBrowserLogin.Text")
        onClicked: root.viewModel.signInWithBrowser()
    }
    ColumnLayout {
        objectName: "externalLoginInfo"
        Layout.margins: Theme.spaceXl
        visible: root.viewModel.isWaitingForBrowser
        spacing: Theme.spaceL

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            size: 32
        }
        Paragraph {
            text: Localizer.text(root.viewModel.isConnecting ? "Connecting" : "txtExternalLoginInfo.Text")
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
