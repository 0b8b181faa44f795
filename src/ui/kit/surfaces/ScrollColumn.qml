import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Fennick

/// A column layout that scrolls when it is too tall and keeps the focused field in sight.
/// A child with `Layout.fillHeight` takes the room that is left; otherwise all stay at the top.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real horizontalPadding: 0
    property real verticalPadding: Theme.spaceXs
    readonly property Item focusedItem: Window.activeFocusItem

    function reveal(item: Item) {
        let ancestor = item
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent
        if (!ancestor || item.height > height)
            return
        const top = item.mapToItem(contentItem, 0, 0).y
        const wanted = Math.min(Math.max(contentY, top + item.height + Theme.spaceS - height),
                                top - Theme.spaceS)
        contentY = Math.max(0, Math.min(wanted, contentHeight - height))
    }

    implicitHeight: column.implicitHeight + 2 * verticalPadding
    contentHeight: Math.max(height, implicitHeight)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    interactive: implicitHeight > height
    onFocusedItemChanged: reveal(focusedItem)
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        height: Array.from(children).some(child => child.visible && child.Layout.fillHeight
                                                   && !(child instanceof Layout))
                ? root.contentHeight - 2 * root.verticalPadding : implicitHeight
        spacing: Theme.spaceM
    }
}
