import QtQuick
import Fennick

/// The number of a day, on a disc when it is `marked` as today.
Rectangle {
    id: root

    property alias text: label.text
    property alias font: label.font
    property color ink: Theme.cellText
    property bool marked: false

    width: Theme.spaceXl
    height: width
    radius: width / 2
    color: marked ? Theme.selection : "transparent"

    Label {
        id: label

        anchors.centerIn: parent
        color: root.marked ? Theme.selectionText : root.ink
        font.weight: root.marked ? Font.DemiBold : Font.Medium
        font.pixelSize: Theme.fontCaption
    }
}
