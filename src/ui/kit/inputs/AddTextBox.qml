import QtQuick
import Fennick

/// A field whose text is handed over with Enter or its own button.
TextField {
    id: root

    signal add()

    rightPadding: addButton.width + Theme.spaceXs
    onAccepted: add()

    IconButton {
        id: addButton
        objectName: "AddButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: Localizer.text("Add")
        iconName: "plus-lg"
        focusPolicy: Qt.NoFocus
        onClicked: root.add()
    }
}
