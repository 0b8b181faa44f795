pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar
import Quillon.ViewModels

/// One week of a month page: its number, its seven days and its bars. Clicks fall through to the page's cells.
Item {
    id: root

    required property BaseViewControl viewModel
    required property MonthViewMonth month
    required property int week
    required property var days
    required property string weekNumber
    required property int weekNumberWidth
    required property real headerHeight
    readonly property bool highlightWholeDay: ViewRules.highlightWholeCurrentDay()
    /// A narrow day has no room beside its number for the count of the items that do not fit, so that goes below them.
    readonly property bool countsBelow: items.width / 7 < 64
    readonly property int countHeight: Theme.fontTiny + 4

    Rectangle {
        width: root.width
        height: 1
        color: Theme.gridLine
    }
    Label {
        width: root.weekNumberWidth
        height: root.headerHeight + 2
        visible: width > 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.weekNumber
        color: Theme.cellTextSecondary
        font.pixelSize: Theme.fontTiny
    }
    Repeater {
        model: 7

        Item {
            id: cell

            required property int index
            readonly property var day: root.days[index]
            readonly property bool isToday: day?.isToday ?? false
            readonly property bool isInMonth: day?.isInMonth ?? true

            x: items.x + Math.round(index * items.width / 7)
            width: items.x + Math.round((index + 1) * items.width / 7) - x
            height: root.height

            Rectangle {
                width: 1
                height: cell.height
                visible: cell.x > 0
                color: Theme.gridLine
            }
            Rectangle {
                objectName: "todayBorder"
                anchors.fill: parent
                visible: cell.isToday && root.highlightWholeDay
                color: Theme.selectionSoft
                border { width: 2; color: Theme.selection }
            }
            DayNumber {
                objectName: marked ? "todayCircle" : ""
                x: Theme.spaceXs + 1
                y: 3
                text: cell.day?.number ?? ""
                marked: cell.isToday && !root.highlightWholeDay
                ink: cell.isToday ? Theme.cellTextSelected
                   : cell.isInMonth ? Theme.cellText : Qt.alpha(Theme.cellTextSecondary, 0.7)
            }
            Label {
                objectName: "extraAppointments"
                x: cell.width - width - (root.countsBelow ? 3 : Theme.spaceS)
                y: root.countsBelow ? cell.height - root.countHeight - 1 : 0
                height: root.countsBelow ? root.countHeight : root.headerHeight + 2
                verticalAlignment: Text.AlignVCenter
                text: items.extraAppointments[cell.index]
                color: Theme.cellTextSecondary
                font.pixelSize: Theme.fontTiny
                font.weight: Font.DemiBold
            }
        }
    }
    DetailedCalendarItemGrid {
        id: items

        anchors {
            fill: parent
            leftMargin: root.weekNumberWidth
            topMargin: root.headerHeight + 1
            bottomMargin: root.countsBelow ? root.countHeight : 0
        }
        page: root.month
        week: root.week
        delegate: CalendarItemButton {
            lightWhenTimed: true
            onActivated: root.viewModel.openItem(itemId)
        }
    }
}
