import QtQuick
import Fennick
import Quillon.Calendar

/// An item as a wide row, for the list and for search results.
ItemButtonBase {
    id: root

    objectName: subject
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: Qt.alpha(root.itemColor, root.itemColor.a * (root.containsMouse ? 0.26 : Theme.dark ? 0.2 : 0.12))
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
    Rectangle {
        x: Theme.spaceS
        y: Theme.spaceS
        width: Theme.spaceXs
        height: parent.height - 2 * y
        radius: Math.min(root.cornerRadius, width / 2)
        color: root.itemColor
    }
    Icon {
        id: taskIcon

        anchors { right: parent.right; rightMargin: Theme.spaceM; verticalCenter: parent.verticalCenter }
        width: root.isTask ? size : 0
        name: root.isTask ? "check2-circle" : ""
        color: Theme.cellTextSecondary
    }
    Column {
        anchors { left: parent.left; leftMargin: Theme.spaceXl; right: taskIcon.left }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Label {
            width: parent.width
            text: root.title
            color: Theme.cellText
            font.weight: Font.Medium
            maximumLineCount: 1
        }
        Label {
            width: parent.width
            visible: text !== ""
            text: root.detail
            color: Theme.cellTextSecondary
            font.pixelSize: Theme.fontCaption
            maximumLineCount: 1
        }
    }
}
