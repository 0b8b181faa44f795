import QtQuick
import Fennick
import Quillon.Accounts

CustomMessageBaseControl {
    id: root

    required property SyncMessage viewModel

    // It comes unasked, so it waits behind whatever dialog the user is busy with.
    z: -1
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
