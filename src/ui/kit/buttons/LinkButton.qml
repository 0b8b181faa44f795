import QtQuick
import Fennick

/// A button that looks like a link.
ClickArea {
    id: root

    verticalPadding: Theme.spaceXs
    ink: Theme.accentInk
    Accessible.role: Accessible.Link

    background: FocusRing {
        visible: root.visualFocus
        innerRadius: Theme.radiusS
    }
    contentItem: Label {
        text: root.text
        color: root.ink
        font.underline: root.hovered
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
