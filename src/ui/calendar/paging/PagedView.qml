pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar

/// The frame of the day, week, month and year views: the title, the page buttons, the pages, and the zoomed-out months.
FocusScope {
    id: root

    required property PagedViewControl viewModel
    /// A `PageTitle` and a `PagerSlot`.
    property alias title: titles.delegate
    property alias page: pages.delegate
    property alias visiblePages: pages.visiblePages
    property alias pageWidth: pages.pageWidth
    property alias wheelTurns: pages.wheelTurns
    /// What a click in a zoomed-out month picks; `MonthTile.Nothing` for a view that does not zoom out.
    property int zoomTarget: MonthTile.Nothing

    readonly property Pager pager: pages
    property Pager activePager: pages
    readonly property int margin: width < Theme.narrowWidth ? Theme.spaceS : Theme.spaceL
    readonly property int headerHeight: Theme.titlesHeight
    readonly property real titleEnd: buttons.x - Theme.spaceS

    function zoom(out: bool) {
        if (!out)
            viewModel.zoomIn()
        else if (zoomTarget !== MonthTile.Nothing)
            viewModel.zoomOut(Window.height > Window.width)
    }

    focus: true
    Keys.onPressed: event => {
        const zooms = [Qt.Key_Minus, Qt.Key_Plus, Qt.Key_Equal].includes(event.key)
        event.accepted = (zooms && (event.modifiers & Qt.ControlModifier) !== 0)
                || (event.key === Qt.Key_Escape && viewModel.zoomedOut)
        if (event.accepted)
            zoom(event.key === Qt.Key_Minus)
    }
    onActivePagerChanged: if (activePager) activePager.focus = true
    Keys.forwardTo: activePager.activeFocus ? [] : [activePager]

    Item {
        visible: !root.viewModel.zoomedOut

        Repeater {
            id: titles

            model: pages.visiblePages
        }
    }
    TitleButton {
        x: root.margin
        y: buttons.y
        visible: root.viewModel.zoomedOut
        plain: true
        strong: true
        text: root.zoomTarget === MonthTile.Day ? Localizer.text("ChooseDay")
            : root.zoomTarget === MonthTile.Week ? Localizer.text("ChooseWeek") : Localizer.text("ChooseMonth")
    }
    Row {
        id: buttons

        anchors { right: parent.right; rightMargin: root.margin }
        y: (root.headerHeight - height) / 2

        IconButton {
            objectName: "zoom"
            visible: root.zoomTarget !== MonthTile.Nothing
            iconName: root.viewModel.zoomedOut ? "zoom-in" : "zoom-out"
            text: Localizer.text(root.viewModel.zoomedOut ? "ZoomIn" : "ZoomOut")
            ink: Theme.headerText
            focusPolicy: Qt.TabFocus
            onClicked: root.zoom(!root.viewModel.zoomedOut)
        }
        PageButtons { pager: root.activePager }
    }
    MouseArea {
        width: root.width
        height: root.headerHeight
        acceptedButtons: Qt.NoButton
        cursorShape: undefined
        onWheel: wheel => headerNotches.add(wheel.angleDelta.y + wheel.angleDelta.x)

        WheelNotches {
            id: headerNotches

            onStepped: direction => root.activePager.turn(-direction)
        }
    }
    Pager {
        id: pages

        anchors { fill: parent; topMargin: root.headerHeight; bottomMargin: root.margin }
        visible: !root.viewModel.zoomedOut
        focus: true
        currentIndex: root.viewModel.currentIndex
        to: root.viewModel.pages.count - 1
        onTurnRequested: index => root.viewModel.currentIndex = index
    }
    Repeater {
        model: root.viewModel.zoomedOut ? 1 : 0
        onItemAdded: (index, item) => root.activePager = item as Pager
        onItemRemoved: root.activePager = pages

        ZoomedOutGridView {
            anchors.fill: pages
            viewModel: root.viewModel
            target: root.zoomTarget
            margin: root.margin
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: undefined
        onPressed: mouse => {
            root.forceActiveFocus()
            mouse.accepted = false
        }
        onWheel: wheel => {
            wheel.accepted = (wheel.modifiers & Qt.ControlModifier) !== 0
            if (wheel.accepted && wheel.angleDelta.y !== 0)
                root.zoom(wheel.angleDelta.y < 0)
        }
    }
    PinchHandler {
        target: null
        onActiveScaleChanged: if (active && (activeScale < 0.75 || activeScale > 1.33)) root.zoom(activeScale < 1)
    }
}
