import QtQuick
import QtQuick.Layouts
import Fennick

/// A field that shows a value and opens its picker. Read-only, it is just the text.
ClickArea {
    id: root

    property bool readOnly: false
    /// Whether its picker is open.
    property bool picking: false
    /// What the value is of, for assistive tools.
    property string header
    readonly property real textRoom: availableWidth - (readOnly ? 0 : 12 + Theme.spaceS)

    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.spaceM
    enabled: !readOnly
    opacity: enabled || readOnly ? 1 : Theme.disabledOpacity
    Accessible.name: header + " " + text

    background: FieldBackground {
        visible: !root.readOnly
        focused: root.visualFocus || root.picking
        hovered: root.hovered
    }
    contentItem: RowLayout {
        spacing: Theme.spaceS

        Label {
            Layout.fillWidth: true
            text: root.text
        }
        Icon {
            visible: !root.readOnly
            name: "chevron-down"
            size: 12
            color: Theme.textSecondary
        }
    }
}
