import QtQuick
import QtQuick.Templates as T
import Fennick

/// One of a few choices; those with the same parent exclude each other. Use `onToggled`.
T.RadioButton {
    id: root

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Math.max(Theme.controlHeight - Theme.spaceXs, implicitContentHeight + Theme.spaceS)
    leftPadding: ring.width + (text ? Theme.spaceM : 0)
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Paragraph {
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }
    indicator: Rectangle {
        id: ring
        y: Math.round((root.height - height) / 2)
        width: 18
        height: 18
        radius: 9
        color: root.checked ? Theme.accentText : root.hovered ? Theme.hover : "transparent"
        border.width: root.checked ? 5 : 2
        border.color: root.checked ? Theme.accent : Theme.fieldBorder

        FocusRing {
            visible: root.visualFocus
            anchors.margins: -3
            radius: height / 2
        }
    }
}
