import QtQuick
import QtQuick.Templates as T
import Fennick

/// Names a button while the pointer rests on it, until it is pressed.
ToolTip {
    required property T.AbstractButton button
    readonly property bool pointedAt: button.hovered
    readonly property bool pressed: button.down

    text: button.text
    onPointedAtChanged: visible = pointedAt && text !== ""
    onPressedChanged: visible = false
}
