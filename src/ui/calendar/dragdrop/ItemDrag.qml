pragma Singleton

import QtQuick
import Fennick

/// The copy of an item that follows the pointer while the item is dragged.
Rectangle {
    id: root

    /// The button being dragged; null at other times.
    property Item source
    /// Copied when the drag starts, because a synchronisation may give the button another item meanwhile.
    property string payload

    function start(button: Item, itemId: string, title: string, itemColor: color) {
        parent = button.Window.contentItem
        payload = itemId
        label.text = title
        color = Theme.groundFor(Theme.appointmentText, itemColor)
        source = button
    }

    function follow(pointerX: real, pointerY: real) {
        const position = source.mapToItem(parent, pointerX, pointerY)
        x = Math.round(position.x - Drag.hotSpot.x)
        y = Math.round(position.y - Drag.hotSpot.y)
        Drag.active = true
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
    radius: Theme.radiusS
    visible: source !== null
    opacity: 0.92
    Drag.keys: ["text/plain"]
    Drag.hotSpot: Qt.point(Theme.spaceM, height / 2)
    onSourceChanged: if (!source) Drag.cancel()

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
