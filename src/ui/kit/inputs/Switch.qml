import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick

/// A row with its text on the left and the switch on the right. Use `onToggled`.
T.Switch {
    id: root

    Layout.fillWidth: true
    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    rightPadding: track.width + (text ? Theme.spaceM : 0)
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Paragraph {
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }
    indicator: Rectangle {
        id: track
        x: root.width - width
        y: Math.round((root.height - height) / 2)
        width: 40
        height: 22
        radius: height / 2
        color: Qt.tint(root.checked ? Theme.accent : Theme.fieldBorder,
                       root.hovered ? Theme.hover : "transparent")

        Rectangle {
            x: 3 + root.visualPosition * (track.width - width - 6)
            y: 3
            width: 16
            height: 16
            radius: 8
            color: root.checked ? Theme.accentText : "white"

            Behavior on x { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutCubic } }
        }
        FocusRing {
            visible: root.visualFocus
            anchors.margins: -3
            radius: height / 2
        }
    }
}
