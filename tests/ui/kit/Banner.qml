import QtQuick
import Fennick

CustomMessageBaseControl {
    id: root

    required property QtObject viewModel

    title: "Synchronisation failed"
    text: "Three appointments could not be sent."

    Button { text: "Dismiss"; onClicked: root.viewModel.close() }
}
