pragma Singleton

import QtQuick
import Fennick
import Quillon.Calendar

/// The copy of an item that follows the pointer while the item is dragged.
Rectangle {
    id: root

    /// The button being dragged; null at other times.
    property Item source
    /// Copied when the drag starts, because a synchronisation may give the button another item meanwhile.
    property string payload

    function follow(button: ItemButtonBase, pointerX: real, pointerY: real) {
        if (source !== button) {
            payload = button.itemId
            label.text = button.title
            color = Qt.alpha(button.itemColor, 1)
            radius = button.cornerRadius
            parent = button.Window.contentItem
        }
        const position = button.mapToItem(parent, pointerX, pointerY)
        x = Math.round(position.x - Drag.hotSpot.x)
        y = Math.round(position.y - Drag.hotSpot.y)
        source = button
    }

    function drop() {
        Drag.drop()
        cancel()
    }

    function cancel() {
        source = null
    }

    z: 1000
    width: Math.min(Math.ceil(label.implicitWidth), 200) + 2 * Theme.spaceS
    height: Theme.spaceXl
    visible: source !== null
    opacity: 0.92
    Drag.keys: ["text/plain"]
    Drag.hotSpot: Qt.point(Theme.spaceM, height / 2)
    onVisibleChanged: Drag.active = visible

    Label {
        id: label

        anchors { fill: parent; leftMargin: Theme.spaceS }
        verticalAlignment: Text.AlignVCenter
        color: Theme.appointmentText
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
        maximumLineCount: 1
    }
}
