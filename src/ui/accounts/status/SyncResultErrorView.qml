import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Accounts

CustomDialogBaseControl {
    id: root

    required property SyncResultErrorDialog viewModel
    property bool copied: false

    title: Localizer.text("SyncResultErrorDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    preferredWidth: 640
    closePolicy: T.Popup.CloseOnEscape

    buttons: [
        Button {
            objectName: "btnCopy"
            text: Localizer.text("btnCopy.Label")
            iconName: root.copied ? "check2" : "clipboard"
            onClicked: root.copied = root.viewModel.copy()
        },
        Button {
            text: Localizer.text("btnClose.Content")
            focus: true
            onClicked: root.close()
        }
    ]

    Notice {
        text: root.viewModel.errorMessage
        detail: root.viewModel.syncResultName
    }
    TextArea {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.viewModel.details
        readOnly: true
        font.family: "monospace"
        font.pixelSize: Theme.fontCaption
        Accessible.name: root.title
    }
}
