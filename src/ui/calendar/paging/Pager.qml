pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar

/// Pages side by side, turned with the wheel, the keyboard or a finger. A few `PagerSlot`s take turns showing them.
FocusScope {
    id: root

    /// The first page in view. The owner sets it, also in answer to `turnRequested`.
    required property int currentIndex
    property int from: 0
    required property int to
    property int visiblePages: 1
    property real pageWidth: width / visiblePages
    /// Off where the pages scroll themselves; Shift and a sideways wheel always turn.
    property bool wheelTurns: true
    property alias delegate: slots.delegate
    /// `currentIndex`, or on the way there.
    property real position
    property bool turning: false
    readonly property bool moving: slide.running || swipe.active

    signal turnRequested(int index)
    /// The up and down keys, for pages that scroll themselves.
    signal scrollRequested(int steps)

    function turn(pages: int) {
        turning = true
        turnRequested(Math.max(from, Math.min(currentIndex + pages, to)))
        turning = false
        slide.stop()
        position = Math.max(currentIndex - 1, Math.min(position, currentIndex + 1))
        slide.to = currentIndex
        slide.start()
    }

    function takeWheel(wheel: var) {
        const sideways = Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
        wheel.accepted = !(wheel.modifiers & Qt.ControlModifier)
                && (sideways || wheelTurns || (wheel.modifiers & Qt.ShiftModifier) !== 0)
        if (wheel.accepted)
            notches.add(sideways ? wheel.angleDelta.x : wheel.angleDelta.y)
    }

    clip: true
    Keys.onLeftPressed: turn(-1)
    Keys.onRightPressed: turn(1)
    Keys.onUpPressed: wheelTurns ? turn(-1) : scrollRequested(-1)
    Keys.onDownPressed: wheelTurns ? turn(1) : scrollRequested(1)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            turn(event.key === Qt.Key_PageUp ? -1 : 1)
    }
    onCurrentIndexChanged: {
        home.focus = true
        if (!turning) {
            slide.stop()
            position = currentIndex
        }
    }

    // Takes the focus at every turn, so that nothing on a page that is out of sight keeps it.
    Item {
        id: home

        focus: true
    }
    NumberAnimation {
        id: slide

        target: root
        property: "position"
        duration: Theme.duration * 1.5
        easing.type: Easing.OutCubic
    }
    Repeater {
        id: slots

        model: 0
        // Slots wait for the first position, so that they make no pages at the start of the calendar.
        Component.onCompleted: {
            root.position = root.currentIndex
            model = Qt.binding(() => root.visiblePages + 2)
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: undefined
        onWheel: wheel => root.takeWheel(wheel)
    }
    WheelNotches {
        id: notches

        onStepped: direction => root.turn(-direction)
    }
    DragHandler {
        id: swipe

        target: null
        acceptedDevices: PointerDevice.TouchScreen
        maximumPointCount: 1
        yAxis.enabled: false
        onTranslationChanged: {
            const pulledTo = root.currentIndex - translation.x / root.pageWidth
            if (active)
                root.position = Math.max(root.from, Math.min(pulledTo, root.to))
        }
        onActiveChanged: {
            const pulled = root.position - root.currentIndex
            if (active)
                slide.stop()
            else
                root.turn(Math.sign(pulled) * Math.floor(Math.abs(pulled) + 0.85))
        }
    }
}
