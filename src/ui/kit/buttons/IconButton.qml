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

    Badge {
        x: root.width / 2 + 2
        y: -2
        count: root.badge
    }
    ButtonToolTip { button: root }
}
