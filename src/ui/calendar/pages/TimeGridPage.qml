pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar
import Quillon.ViewModels

/// A page of the day or week view: the all-day strip and the scrolling hours, under the day headers of a week.
PageCard {
    id: root

    required property BaseViewControl viewModel
    required property Pager pager
    required property TimeGridViewModel page
    required property int columns
    readonly property var days: page?.days ?? []
    readonly property int rulerWidth: width < Theme.narrowWidth ? 44 : 56
    /// Room at the right for the scroll bar of the hours, which would otherwise lie over the last day's items.
    readonly property int scrollBarWidth: columns > 1 ? 12 : 0

    onPageChanged: hours.scrollToStartHour()

    Connections {
        target: root.pager
        enabled: root.visible

        function onScrollRequested(steps: int) { hours.scrollHours(steps) }
    }
    CellGrid {
        id: headers

        objectName: "dayHeaders"
        x: root.rulerWidth
        width: parent.width - x - root.scrollBarWidth
        height: visible ? 56 : Theme.spaceXs
        visible: root.columns > 1
        columns: root.columns
        radius: Theme.radiusM
        Accessible.name: root.days[cell]?.longDate ?? ""
        onActivated: root.viewModel.navigateToDay(root.page, cell)

        Repeater {
            model: root.columns > 1 ? root.columns : 0

            DayHeader {
                required property int index

                x: Math.round(index * headers.width / root.columns)
                width: headers.width / root.columns
                day: root.days[index]
            }
        }
    }
    Repeater {
        model: root.columns

        Rectangle {
            required property int index

            x: headers.x + Math.round(index * headers.width / root.columns)
            y: wholeDay.y
            width: 1
            height: root.height - y - 1
            color: Theme.gridLine
        }
    }
    Label {
        anchors { top: wholeDay.top; topMargin: Theme.spaceXs; right: wholeDay.left; rightMargin: Theme.spaceXs + 2 }
        text: Localizer.text("WholeDayRow")
        color: Theme.cellTextSecondary
        font.pixelSize: Theme.fontTiny
    }
    Flickable {
        id: wholeDay

        anchors { top: headers.bottom; left: headers.left; right: headers.right }
        height: Math.min(contentHeight, Math.round(root.height / 3))
        // Some of the strip always stays empty, to click on.
        contentHeight: Math.max(wholeDayItems.implicitHeight + Theme.spaceM, Theme.spaceXl + Theme.spaceM)
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        CellGrid {
            objectName: "wholeDayCells"
            width: wholeDay.width
            height: wholeDay.contentHeight
            columns: root.columns
            drops: root.viewModel.drops
            Accessible.name: Localizer.text("WholeDayRow") + " " + (root.days[cell]?.longDate ?? "")
            onActivated: root.viewModel.newWholeDayAppointment(root.page, cell)
            onDropped: payload => drops.handleDropOnWholeDay(payload, root.page, cell)
        }
        WholeDayCalendarItemsGrid {
            id: wholeDayItems

            y: 1
            width: wholeDay.width
            height: wholeDay.contentHeight
            page: root.page
            delegate: CalendarItemButton { onActivated: root.viewModel.openItem(itemId) }
        }
    }
    Rectangle {
        anchors.bottom: hours.top
        width: parent.width
        height: 1
        color: Qt.alpha(Theme.cellText, 0.2)
    }
    ScrollViewer24 {
        id: hours

        anchors { top: wholeDay.bottom; bottom: parent.bottom; bottomMargin: 1 }
        width: parent.width
        viewModel: root.viewModel
        page: root.page
        days: root.days
        columns: root.columns
        rulerWidth: root.rulerWidth
        scrollBarWidth: root.scrollBarWidth
    }
}
