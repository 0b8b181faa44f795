import QtQuick
import QtQuick.Templates as T
import Fennick

/// A slim bar over the content's edge that widens under the pointer.
T.ScrollBar {
    id: root

    property color ink: Theme.text

    implicitWidth: 12
    implicitHeight: 12
    padding: hovered || pressed ? 2 : 4
    minimumSize: 0.08
    hoverEnabled: true
    visible: policy === T.ScrollBar.AlwaysOn || (policy === T.ScrollBar.AsNeeded && size < 0.999)

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: Qt.alpha(root.ink, root.pressed ? 0.6 : root.hovered || root.active ? 0.45 : 0.25)
    }
}
