pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar

/// Equal cells that can be clicked, reached with the arrow keys and, given `drops`, take dropped items.
/// It draws only the highlight. A cell may have a header, which is clicked apart from its body.
Item {
    id: root

    property int columns: 1
    property int rows: 1
    property real headerHeight: 0
    property real radius: Theme.radiusS
    property CalendarItemDragAndDropHelper drops
    /// The highlighted cell, counted along the rows.
    property int cell: 0
    property bool onHeader: false
    readonly property int column: cell % columns
    readonly property int row: Math.floor(cell / columns)
    /// The numbers of the drops that it waits for: a second may come while the item of the first is still read.
    property var awaitedDrops: []
    /// From a drop until its flyout has been answered.
    readonly property bool dropping: awaitedDrops.length > 0

    signal activated()
    signal headerActivated()
    signal dropped(string payload)

    function pointAt(x: real, y: real) {
        if (dropping)
            return
        const cellRow = Math.max(0, Math.min(Math.floor(y * rows / height), rows - 1))
        cell = cellRow * columns + Math.max(0, Math.min(Math.floor(x * columns / width), columns - 1))
        onHeader = y - cellRow * height / rows < headerHeight
    }

    /// Hands a dropped payload on and waits for the end of that drop.
    function take(payload: string) {
        awaitedDrops = awaitedDrops.concat([drops.nextDrop()])
        dropped(payload)
    }

    function step(cells: int, event: var) {
        event.accepted = cell + cells >= 0 && cell + cells < columns * rows
        if (event.accepted)
            cell += cells
    }

    activeFocusOnTab: true
    Accessible.role: columns * rows > 1 ? Accessible.Table : Accessible.Button
    Accessible.onPressAction: activated()
    Keys.onLeftPressed: event => step(-1, event)
    Keys.onRightPressed: event => step(1, event)
    Keys.onUpPressed: event => step(-columns, event)
    Keys.onDownPressed: event => step(columns, event)
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: headerHeight > 0 ? headerActivated() : activated()

    Rectangle {
        id: highlight

        readonly property bool isTarget: target.containsDrag || root.dropping
        readonly property bool headerOnly: root.onHeader && !isTarget && !root.activeFocus

        x: Math.round(root.column * root.width / root.columns)
        y: Math.round(root.row * root.height / root.rows)
        width: Math.round((root.column + 1) * root.width / root.columns) - x
        height: headerOnly ? root.headerHeight : Math.round((root.row + 1) * root.height / root.rows) - y
        visible: isTarget || pointer.containsMouse || root.activeFocus
        radius: root.radius
        color: isTarget ? Qt.alpha(Theme.selection, 0.25) : Qt.alpha(Theme.cellText, pointer.pressed ? 0.1 : 0.05)
        border.width: isTarget || root.activeFocus ? 2 : 0
        border.color: isTarget ? Theme.selection : Theme.accent

        Repeater {
            id: options

            model: 0

            Item {
                anchors.fill: parent

                DragAndDropOptionFlyout {
                    drops: root.drops
                    Component.onCompleted: open()
                    onClosed: options.model = 0
                }
            }
        }
    }
    MouseArea {
        id: pointer

        property int pressedCell
        property bool pressedHeader

        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.pointAt(mouseX, mouseY)
        onPositionChanged: mouse => root.pointAt(mouse.x, mouse.y)
        onPressed: mouse => {
            root.pointAt(mouse.x, mouse.y)
            pressedCell = root.cell
            pressedHeader = root.onHeader
        }
        onClicked: {
            if (pressedCell === root.cell && pressedHeader === root.onHeader)
                root.onHeader ? root.headerActivated() : root.activated()
        }
    }
    DropArea {
        id: target

        anchors.fill: parent
        enabled: root.drops !== null
        keys: ["text/plain"]
        onEntered: drag => root.pointAt(drag.x, drag.y)
        onPositionChanged: drag => root.pointAt(drag.x, drag.y)
        onDropped: drop => root.take(ItemDrag.source ? ItemDrag.payload : drop.text)
    }
    Connections {
        target: root.drops
        enabled: root.dropping

        function onOptionsReady(drop: int) {
            if (root.awaitedDrops.includes(drop))
                options.model = 1
        }
        function onFinished(drop: int) {
            root.awaitedDrops = root.awaitedDrops.filter(awaited => awaited !== drop)
        }
    }
}
