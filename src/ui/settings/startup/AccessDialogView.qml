import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property LockScreenAccessDialog viewModel

    objectName: "dlgAccess"
    title: viewModel.titleText
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape

    buttons: Button {
        objectName: "btnClose"
        text: Localizer.text("btnClose.Content")
        primary: true
        focus: true
        onClicked: root.viewModel.close()
    }

    PromoHero { iconName: "arrow-repeat" }
    Paragraph {
        Layout.topMargin: Theme.spaceXs
        text: root.viewModel.messageText
    }
    LinkButton {
        objectName: "btnLockScreenAccess"
        visible: root.viewModel.hasSettingsLink
        text: Localizer.text("btnLockScreenAccess.Content")
        onClicked: root.viewModel.openSettings()
    }
}
