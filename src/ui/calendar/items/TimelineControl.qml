import QtQuick
import Fennick
import Quillon.Calendar

/// The band over the last half hour in today's column; its lower edge is now.
Rectangle {
    id: root

    property alias panelSize: now.panelSize

    objectName: "timeLine"
    y: now.band.y
    width: now.band.width
    height: now.band.height
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(Theme.selection, 0) }
        GradientStop { position: 1; color: Qt.alpha(Theme.selection, 0.16) }
    }

    CurrentTime { id: now }
    Rectangle {
        id: line

        y: root.height
        width: root.width
        height: 2
        color: Theme.selection
    }
    Rectangle {
        anchors { horizontalCenter: line.left; verticalCenter: line.verticalCenter }
        width: Theme.spaceS
        height: width
        radius: width / 2
        color: Theme.selection
    }
    Rectangle {
        anchors { right: line.right; verticalCenter: line.verticalCenter }
        width: Math.ceil(time.implicitWidth) + Theme.spaceS
        height: Theme.spaceL
        radius: height / 2
        color: Theme.selection

        Label {
            id: time

            anchors.centerIn: parent
            text: now.text
            color: Theme.selectionText
            font.pixelSize: Theme.fontTiny
            font.weight: Font.DemiBold
        }
    }
}
