import QtQuick
import Fennick
import Quillon.Calendar

/// A small month on a card, in which a day, a week or the whole month can be picked.
Rectangle {
    id: root

    enum Target { Nothing, Day, Week, Month }

    property int target: MonthTile.Month
    property alias page: block.page
    property alias monthOfYear: block.monthOfYear
    property alias leaveLastRowEmpty: block.leaveLastRowEmpty
    property alias selectedDay: block.selectedDay
    property alias drops: cells.drops

    /// `day` counts from the first day shown; it is -1 for the whole month.
    signal picked(int day)
    signal dropped(string payload, int day)

    objectName: "tile " + block.title
    radius: Theme.radiusL
    color: Theme.cell
    border.color: Theme.gridLine

    CellGrid {
        id: cells

        readonly property rect days: block.daysArea
        readonly property rect weeks: Qt.rect(Theme.spaceXs, days.y, root.width - Theme.spaceS, days.height)
        readonly property rect area: root.target === MonthTile.Day ? days
                : root.target === MonthTile.Week ? weeks
                : Qt.rect(0, 0, root.width, root.height)

        objectName: "cells " + block.title
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        columns: root.target === MonthTile.Day ? 7 : 1
        rows: root.target === MonthTile.Month ? 1 : block.weekRows
        radius: root.target === MonthTile.Month ? root.radius : Theme.radiusS
        Accessible.name: block.title
        onActivated: root.picked(root.target === MonthTile.Month ? -1 : row * 7 + column)
        onDropped: payload => root.dropped(payload, cell)
    }
    MonthBlock {
        id: block

        anchors.fill: parent
    }
}
