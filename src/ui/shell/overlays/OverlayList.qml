import QtQuick
import QtQuick.Layouts
import Fennick

/// The list of an `OverlayPage`, with a notice in its place while `emptyText` is set.
ListView {
    id: root

    property string emptyIcon
    property string emptyText
    /// Its scroll bar stands in the page's margin, beside the rows.
    readonly property real rowWidth: width - Theme.spaceL

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.rightMargin: -Theme.spaceL
    bottomMargin: Theme.spaceL
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { ink: Theme.headerText }

    Shade {
        x: empty.x + (empty.width - width) / 2
        y: empty.y - fade
        width: empty.inkWidth + 2 * fade
        height: empty.height + 2 * fade
        visible: empty.visible
    }
    EmptyState {
        id: empty

        y: root.height / 4
        width: root.rowWidth
        visible: text !== ""
        iconName: root.emptyIcon
        text: root.emptyText
        ink: Theme.headerTextSecondary
    }
}
