pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick
import Quillon.Calendar
import Quillon.ViewModels

/// The 24 hours of one or seven days, opened at the hour at which the user's day starts.
Flickable {
    id: root

    required property BaseViewControl viewModel
    required property TimeGridViewModel page
    required property var days
    required property int columns
    required property int rulerWidth
    /// Kept free of days at the right edge; 0 lets the bar lie over them.
    property int scrollBarWidth: 0
    readonly property real hourHeight: contentHeight / 24
    readonly property var hourLabels: ViewRules.hourLabels()

    function scrollToStartHour() {
        cancelFlick()
        contentY = Math.max(0, Math.min(ViewRules.startHourOffset(contentHeight), contentHeight - height))
    }

    function scrollHours(count: real) {
        wheel.scrollBy(count * hourHeight)
    }

    function reveal(item: Item, top: real) {
        if (item.activeFocus && (top < contentY || top + hourHeight > contentY + height))
            wheel.scrollBy(top - contentY - (top < contentY ? 0 : height - hourHeight))
    }

    objectName: "hours"
    contentHeight: ViewRules.hoursHeight(height)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar { objectName: "hoursScrollBar"; ink: Theme.cellText }
    onContentHeightChanged: scrollToStartHour()
    Component.onCompleted: scrollToStartHour()

    WheelScroller {
        id: wheel

        flickable: root
        notchDistance: 1.5 * root.hourHeight
    }
    Repeater {
        model: 24

        Item {
            id: hour

            required property int index

            y: index * root.hourHeight

            Rectangle {
                x: root.rulerWidth - Theme.spaceXs
                y: -1
                width: root.width - x
                height: 1
                color: Theme.gridLine
            }
            Label {
                x: root.rulerWidth - width - Theme.spaceXs - 2
                y: 2
                text: root.hourLabels[hour.index]
                color: Theme.cellTextSecondary
                font.pixelSize: Theme.fontTiny
            }
        }
    }
    MouseArea {
        width: root.rulerWidth
        height: root.contentHeight
        enabled: root.columns === 1
        onClicked: mouse => root.viewModel.newAppointment(root.page, 0, Math.floor(mouse.y / root.hourHeight))
    }
    CellGrid {
        id: cells

        objectName: "hourCells"
        x: root.rulerWidth
        width: root.width - x - root.scrollBarWidth
        height: root.contentHeight
        columns: root.columns
        rows: 24
        drops: root.viewModel.drops
        Accessible.name: (root.days[column]?.longDate ?? "") + " " + root.hourLabels[row]
        onActivated: root.viewModel.newAppointment(root.page, column, row)
        onDropped: payload => drops.handleDropOnHour(payload, root.page, column, row)
        onActiveFocusChanged: if (activeFocus) pointAt(0, root.contentY + root.hourHeight / 2)
        onRowChanged: root.reveal(cells, row * root.hourHeight)
    }
    Repeater {
        model: root.columns

        RelativeCalendarItemsGrid {
            id: day

            required property int index
            /// The current time, in today's column only.
            property TimelineControl now: null

            x: cells.x + Math.round(index * cells.width / root.columns) + 2
            width: Math.floor(cells.width / root.columns) - (root.columns > 1 ? Theme.spaceXs : Theme.spaceL)
            height: root.contentHeight
            page: root.page
            column: index
            viewTop: root.contentY
            viewBottom: root.contentY + root.height
            delegate: CalendarItemButton {
                id: button

                viewTop: day.viewTop
                onActivated: root.viewModel.openItem(itemId)
                onActiveFocusChanged: root.reveal(button, y)
            }

            Repeater {
                model: root.days[day.index]?.isToday ? 1 : 0
                onItemAdded: (index, item) => day.now = item as TimelineControl
                onItemRemoved: day.now = null

                TimelineControl {
                    z: 1
                    panelSize: Qt.size(day.width, day.height)
                    viewTop: day.viewTop
                    viewBottom: day.viewBottom
                }
            }
            MoreMarker {
                objectName: "itemsAbove"
                home: Qt.point(day.width - width - Theme.spaceS, day.viewTop + 2)
                time: day.now?.badge ?? Qt.rect(0, 0, 0, 0)
                viewTop: day.viewTop
                viewBottom: day.viewBottom
                visible: day.hasItemsAbove
                iconName: "chevron-up"
                Accessible.name: Localizer.text("MoreItemsAbove")
            }
            MoreMarker {
                objectName: "itemsBelow"
                home: Qt.point(day.width - width - Theme.spaceS, day.viewBottom - height - 2)
                time: day.now?.badge ?? Qt.rect(0, 0, 0, 0)
                viewTop: day.viewTop
                viewBottom: day.viewBottom
                visible: day.hasItemsBelow
                iconName: "chevron-down"
                Accessible.name: Localizer.text("MoreItemsBelow")
            }
        }
    }

    component MoreMarker: Rectangle {
        property alias iconName: icon.name
        /// Its place at the edge of the view, where it stands unless the current time's label is drawn there.
        property point home
        /// The current time's label in the column, which the marker stands clear of.
        property rect time
        property real viewTop
        property real viewBottom
        readonly property point place: ViewRules.moreMarkerPlace(home, width, time, viewTop, viewBottom)
        readonly property bool asideForTime: place.x !== home.x || place.y !== home.y

        z: 2
        x: place.x
        y: place.y
        width: Theme.spaceL
        height: width
        radius: height / 2
        color: Theme.cellTextSecondary
        Accessible.role: Accessible.Indicator

        Icon {
            id: icon

            anchors.centerIn: parent
            size: 10
            color: Theme.cellSeen
        }
    }
}
