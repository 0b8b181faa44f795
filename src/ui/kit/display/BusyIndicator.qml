pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// A turning ring of dots; it turns while it is visible.
Item {
    id: root

    property color color: Theme.accent
    property int size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: Localizer.text("Busy")

    Item {
        anchors.centerIn: parent

        Repeater {
            model: 8

            Rectangle {
                required property int index

                x: (root.size - width) / 2 * Math.cos(index * Math.PI / 4) - width / 2
                y: (root.size - width) / 2 * Math.sin(index * Math.PI / 4) - width / 2
                width: root.size / 5.5
                height: width
                radius: width / 2
                color: Qt.alpha(root.color, (index + 1) / 8)
            }
        }
        NumberAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
        }
    }
}
