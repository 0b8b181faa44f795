import QtQuick
import Fennick
import Quillon.Calendar

/// The band over the last half hour in today's column; its lower edge is now.
Rectangle {
    id: root

    property alias panelSize: now.panelSize
    /// The part of the panel in sight, within which the time shows whole while the line does.
    property real viewTop: 0
    property real viewBottom: panelSize.height
    /// Where the time stands in the panel.
    readonly property rect badge: Qt.rect(timeBadge.x, y + timeBadge.y, timeBadge.width, timeBadge.height)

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
        id: timeBadge

        objectName: "timeBadge"
        anchors.right: line.right
        y: ViewRules.timeBadgeTop(root.y + line.y + line.height / 2, height, root.viewTop, root.viewBottom) - root.y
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
