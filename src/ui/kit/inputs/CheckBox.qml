import QtQuick
import QtQuick.Templates as T
import Fennick

/// A box and its text; `tint` colours the box. Use `onToggled`.
T.CheckBox {
    id: root

    property color tint: Theme.accent

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Math.max(Theme.controlHeight - Theme.spaceXs, implicitContentHeight + Theme.spaceS)
    leftPadding: box.width + (text ? Theme.spaceM : 0)
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Paragraph {
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }
    indicator: Rectangle {
        id: box
        y: Math.round((root.height - height) / 2)
        width: 18
        height: 18
        radius: 5
        color: root.checked ? root.tint : root.hovered ? Qt.alpha(root.tint, 0.15) : "transparent"
        border.width: root.checked ? 0 : 2
        border.color: Qt.colorEqual(root.tint, Theme.accent) ? Theme.fieldBorder : root.tint

        Icon {
            anchors.centerIn: parent
            visible: root.checked
            name: "check-lg"
            size: 14
            color: Theme.textOn(root.tint)
        }
        FocusRing {
            visible: root.visualFocus
            anchors.margins: -3
        }
    }
}
