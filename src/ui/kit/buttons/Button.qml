import QtQuick
import QtQuick.Layouts
import Fennick

/// A text button with an optional icon. At most one on a screen is `primary`; `flat` has no fill.
ClickArea {
    id: root

    property string iconName
    property bool primary: false
    property bool destructive: false

    implicitWidth: Math.max(flat ? 0 : 84, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    horizontalPadding: flat ? Theme.spaceM : Theme.spaceL
    fill: primary ? (destructive ? Theme.danger : Theme.accent) : flat ? "transparent" : Theme.hover
    ink: primary ? (destructive ? Theme.dangerText : Theme.accentText) : destructive ? Theme.danger : Theme.text

    contentItem: Item {
        implicitWidth: row.implicitWidth

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.spaceS

            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                color: root.ink
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.text
                color: root.ink
                font.weight: Font.Medium
            }
        }
    }
}
