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
        // Above the icon's corner, clear of its ink, which leaves about an eighth of the icon free at each edge.
        x: Math.round((root.width + root.iconSize) / 2 - root.iconSize / 4)
        y: Math.round((root.height - root.iconSize) / 2 + root.iconSize / 8) - height
        count: root.badge
    }
    ButtonToolTip { button: root }
}
