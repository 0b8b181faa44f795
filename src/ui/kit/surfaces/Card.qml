pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// A raised surface. Its shadow is a few faint outlines, which needs no graphics card.
Item {
    id: root

    property real radius: Theme.radiusL
    property color color: Theme.surface
    /// How far the shadow reaches, in steps of two pixels.
    property int elevation: 5

    Repeater {
        model: root.elevation

        Rectangle {
            required property int index
            readonly property int reach: 2 * (index + 1)

            anchors.fill: parent
            anchors.margins: -reach
            anchors.topMargin: -reach / 2
            anchors.bottomMargin: -reach * 1.5
            radius: root.radius + reach
            color: Qt.alpha("black", (Theme.dark ? 0.07 : 0.028) * (1 - index / (root.elevation + 1)))
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
        border.color: Qt.tint(root.color, Theme.border)
    }
}
