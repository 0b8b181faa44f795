import QtQuick
import Fennick
import Quillon.Accounts

CustomMessageBaseControl {
    id: root

    required property SyncMessage viewModel

    text: viewModel.text

    Button {
        objectName: "btnMessageAction"
        text: root.viewModel.actionText
        primary: true
        onClicked: root.viewModel.chooseAction()
    }
    Button {
        text: Localizer.text("btnClose.Content")
        onClicked: root.close()
    }
}
