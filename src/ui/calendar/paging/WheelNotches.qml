import QtQuick

/// Turns wheel movement into steps: one for each notch of a mouse, and one for a whole stroke on a touchpad.
Timer {
    readonly property int notch: 120
    property real travelled: 0
    property bool strokeUsed: false

    /// 1 for up or left, -1 for down or right.
    signal stepped(int direction)

    function add(angle: real) {
        restart()
        travelled += angle
        if (angle !== 0 && angle % notch === 0 && travelled === angle) {
            travelled = 0
            stepped(Math.sign(angle))
        } else if (!strokeUsed && Math.abs(travelled) >= notch) {
            strokeUsed = true
            stepped(Math.sign(travelled))
        }
    }

    interval: 120
    onTriggered: {
        travelled = 0
        strokeUsed = false
    }
}
