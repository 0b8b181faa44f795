import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick

/// A row of a `Menu`, and of a `ComboBox`'s list.
T.MenuItem {
    id: root

    property string iconName
    /// A dot before the text, such as a calendar's colour.
    property color swatch: "transparent"

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: visible ? Theme.controlHeight : 0
    horizontalPadding: Theme.spaceM
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Theme.radiusS
        color: root.down ? Theme.pressed : root.highlighted ? Theme.hover : "transparent"
    }
    contentItem: RowLayout {
        spacing: Theme.spaceM

        Swatch { color: root.swatch }
        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            color: Theme.textSecondary
        }
        Label {
            Layout.fillWidth: true
            text: root.text
        }
        Icon {
            visible: root.checked
            name: "check2"
            color: Theme.accentInk
        }
    }
}
