import QtQuick
import Fennick

/// A clickable row of an `OverlayList`, with its calendar's colour down the left side.
ClickArea {
    id: root

    property color itemColor

    padding: Theme.spaceM
    leftPadding: Theme.spaceXl + Theme.spaceXs
    rightPadding: Theme.spaceL
    radius: Theme.radiusL
    fill: Theme.cell
    ink: Theme.cellText

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: Theme.gridLine
    }
    Rectangle {
        x: Theme.spaceM
        y: Theme.spaceM
        width: 4
        height: root.height - 2 * y
        radius: Math.min(2, root.radius)
        color: root.itemColor
    }
}
