pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick
import Quillon.Calendar

/// The list view: a small calendar beside the list of days, or above it in a narrow window.
FocusScope {
    id: root

    required property ListViewControl viewModel
    readonly property bool narrow: width < Theme.narrowWidth + 2 * Theme.spaceXxl
    readonly property int margin: narrow ? Theme.spaceS : Theme.spaceL

    objectName: "listView"
    focus: true
    Keys.onUpPressed: wheel.scrollBy(-wheel.notchDistance / 2)
    Keys.onDownPressed: wheel.scrollBy(wheel.notchDistance / 2)
    Keys.onLeftPressed: calendar.turn(-1)
    Keys.onRightPressed: calendar.turn(1)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            wheel.scrollBy((event.key === Qt.Key_PageUp ? -0.9 : 0.9) * list.height)
    }

    Pager {
        id: calendar

        x: root.margin
        y: Theme.spaceS
        width: root.narrow ? root.width - 2 * x : Math.round(Math.max(280, Math.min(root.width * 0.3, 420)))
        height: Math.round(root.narrow ? Math.min(280, root.height * 0.44)
                                       : Math.min(width * 1.1, root.height - y - root.margin))
        currentIndex: root.viewModel.monthIndex
        to: root.viewModel.months.count - 1
        onTurnRequested: index => root.viewModel.monthIndex = index

        delegate: PagerSlot {
            id: slot

            pager: calendar
            pages: root.viewModel.months

            MonthTile {
                page: slot.page
                target: MonthTile.Day
                leaveLastRowEmpty: true
                selectedDay: slot.pageIndex === root.viewModel.selectedMonthIndex ? root.viewModel.selectedDay : -1
                drops: root.viewModel.drops
                onPicked: day => root.viewModel.selectDay(page, day)
                onDropped: (payload, day) => drops.handleDropOnDay(payload, page, day)
            }
        }
    }
    PageButtons {
        anchors { top: calendar.top; right: calendar.right; margins: Theme.spaceXs }
        pager: calendar
        ink: Theme.cellText
    }
    PageCard {
        anchors {
            fill: parent
            leftMargin: root.narrow ? 0 : calendar.x + calendar.width
            topMargin: calendar.y + (root.narrow ? calendar.height + root.margin : 0)
            bottomMargin: root.margin
        }
        margin: root.margin

        ListView {
            id: list

            function showSelectedDay() {
                const row = root.viewModel.selectedRow()
                cancelFlick()
                if (row >= 0)
                    positionViewAtIndex(row, ListView.Beginning)
            }

            function reportFirstRow() {
                root.viewModel.scrolledTo(indexAt(0, contentY + Theme.spaceS))
            }

            objectName: "dayList"
            anchors { fill: parent; topMargin: Theme.spaceXs; bottomMargin: Theme.spaceXs }
            clip: true
            reuseItems: true
            currentIndex: -1
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            model: root.viewModel.days
            T.ScrollBar.vertical: ScrollBar { id: bar; ink: Theme.cellText }
            Accessible.role: Accessible.List
            Accessible.name: Localizer.text("CalendarDays")
            // Only the user's own scrolling selects a day; the list also moves when it is filled or resized.
            onContentYChanged: if (moving || bar.pressed) reportFirstRow()
            Component.onCompleted: showSelectedDay()

            delegate: AgendaRow {
                width: list.width
                onActivated: root.viewModel.openItem(itemId)
            }

            WheelScroller {
                id: wheel

                flickable: list
                onScrolled: list.reportFirstRow()
            }
            Connections {
                target: root.viewModel

                function onScrollRequested() { list.showSelectedDay() }
            }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceXl
            visible: root.viewModel.days.isEmpty
            iconName: "calendar3"
            text: Localizer.text("ListIsEmpty")
            ink: Theme.cellTextSecondary
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: undefined
        onPressed: mouse => {
            root.forceActiveFocus()
            mouse.accepted = false
        }
    }
}
