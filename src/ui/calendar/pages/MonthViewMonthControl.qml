pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar
import Quillon.ViewModels

/// One page of the month view.
PageCard {
    id: root

    required property BaseViewControl viewModel
    required property MonthViewMonth month
    readonly property var days: month?.days ?? []
    readonly property var weekNumbers: month?.weekNumbers ?? []
    readonly property int weekCount: Math.max(1, weekNumbers.length)
    /// The days of the neighbouring months.
    readonly property int daysBefore: days.slice(0, 7).filter(day => !day.isInMonth).length
    readonly property int daysAfter: days.slice(-7).filter(day => !day.isInMonth).length
    readonly property int weekNumberWidth: !month?.showWeekNumbers ? 0
                                         : width < Theme.narrowWidth ? Theme.spaceXl : Theme.spaceXxl

    Rectangle {
        x: cells.x
        y: cells.y
        width: Math.round(root.daysBefore * cells.width / 7)
        height: Math.round(cells.height / root.weekCount)
        color: Theme.cellMuted
    }
    Item {
        anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
        width: Math.max(0, Math.round(root.daysAfter * cells.width / 7) - 1)
        height: Math.round(cells.height / root.weekCount) - 1
        clip: true

        // Only its corner in the corner of the card is round.
        Rectangle {
            anchors { fill: parent; leftMargin: -radius; topMargin: -radius }
            radius: Theme.radiusL
            color: Theme.cellMuted
        }
    }
    Repeater {
        model: 7

        Label {
            required property int index

            x: cells.x + index * cells.width / 7
            width: cells.width / 7
            height: cells.y
            leftPadding: Theme.spaceS + 2
            verticalAlignment: Text.AlignVCenter
            text: (width < 100 ? root.days[index]?.shortName : root.days[index]?.name) ?? ""
            color: Theme.cellTextSecondary
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Medium
        }
    }
    CellGrid {
        id: weekButtons

        objectName: "weekNumbers"
        y: cells.y
        width: root.weekNumberWidth
        height: cells.height
        visible: width > 0
        rows: root.weekCount
        Accessible.name: Localizer.text("WeekNumberTitle") + " " + root.weekNumbers[row]
        onActivated: root.viewModel.navigateToWeek(root.month, row * 7)
    }
    CellGrid {
        id: cells

        objectName: "monthCells"
        anchors { fill: parent; leftMargin: root.weekNumberWidth; topMargin: Theme.spaceXxl }
        columns: 7
        rows: root.weekCount
        headerHeight: Theme.spaceXl + Theme.spaceXs
        drops: root.viewModel.drops
        Accessible.name: root.days[cell]?.longDate ?? ""
        onHeaderActivated: root.viewModel.navigateToDay(root.month, cell)
        onActivated: root.viewModel.newAppointment(root.month, cell, 12)
        onDropped: payload => drops.handleDropOnDay(payload, root.month, cell)
    }
    Repeater {
        model: 6

        MonthViewWeekControl {
            required property int index

            y: cells.y + Math.round(index * cells.height / root.weekCount)
            width: cells.x + cells.width
            height: cells.y + Math.round((index + 1) * cells.height / root.weekCount) - y
            visible: index < root.weekCount
            viewModel: root.viewModel
            month: root.month
            week: index
            days: root.days.slice(index * 7, index * 7 + 7)
            weekNumber: root.weekNumbers[index] ?? ""
            weekNumberWidth: root.weekNumberWidth
            headerHeight: cells.headerHeight
        }
    }
}
