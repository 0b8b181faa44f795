import QtQuick
import QtQuick.Templates as T
import Fennick

/// What lies behind anything clickable: `fill`, washed with `ink` while hovered or pressed.
Rectangle {
    id: root

    required property T.AbstractButton button
    property color fill: "transparent"
    property color ink: Theme.text
    property bool highlighted: false

    radius: Theme.radiusM
    color: Qt.tint(fill, Qt.alpha(ink, !button.enabled ? 0 : button.down ? 0.16
                                       : button.hovered || highlighted ? 0.08 : 0))

    Rectangle {
        anchors.fill: parent
        visible: root.button.visualFocus
        radius: root.radius
        color: "transparent"
        border.width: 2
        border.color: root.ink
    }
}
