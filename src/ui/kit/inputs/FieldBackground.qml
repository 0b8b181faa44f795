import QtQuick
import Fennick

/// The box around anything that takes input.
Rectangle {
    property bool focused: false
    property bool hovered: false
    property bool invalid: false

    radius: Theme.radiusM
    color: Theme.field
    border.width: focused ? 2 : 1
    border.color: invalid ? Theme.danger : focused ? Theme.accent
                : hovered ? Theme.textSecondary : Theme.fieldBorder
}
