import QtQuick
import QtQuick.Templates as T
import Fennick

/// A button without content of its own: hover, focus, Space and Enter for whatever is put in it.
T.Button {
    id: root

    property color fill: "transparent"
    property color ink: Theme.text
    property real radius: Theme.radiusM

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: ButtonBackground {
        button: root
        fill: root.fill
        ink: root.ink
        radius: root.radius
    }
}
