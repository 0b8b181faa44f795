pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// A square button that shows only an icon; `text` is its tool tip and accessible name.
ClickArea {
    id: root

    property string iconName
    property int iconSize: Theme.iconSize
    property int badge: 0

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    fill: checked ? Qt.alpha(ink, 0.12) : "transparent"

    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: root.ink
    }

    Loader {
        anchors { top: parent.top; right: parent.right; margins: -2 }
        active: root.badge !== 0
        sourceComponent: Badge { count: root.badge }
    }
    Loader {
        anchors.fill: parent
        active: root.hovered && !root.down && root.text !== ""
        sourceComponent: Item {
            ToolTip {
                text: root.text
                Component.onCompleted: visible = true
            }
        }
    }
}
