import QtQuick
import Fennick
import Quillon.Accounts

SignInFrame {
    id: root

    required property ConnectOAuthAccountDialog viewModel

    signIn: viewModel

    LinkButton {
        visible: root.viewModel.hasHelp
        text: Localizer.text("txtHowToAddFacebookBirthdays.Text")
        onClicked: root.viewModel.openHelp()
    }
}
