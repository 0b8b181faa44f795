import QtQuick
import QtQuick.Layouts
import Fennick

/// An entry of the menu; `compact` leaves only its icon.
ClickArea {
    id: root

    property string iconName
    property int badge: 0
    property bool current: false
    property bool compact: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: implicitHeight
    implicitHeight: 40
    leftPadding: 11
    rightPadding: compact ? 0 : Theme.spaceM
    fill: current ? Theme.chromeCurrent : "transparent"
    ink: Theme.chromeText
    focusPolicy: Qt.TabFocus
    Accessible.checked: current

    contentItem: RowLayout {
        spacing: Theme.spaceL - 2

        Icon {
            name: root.iconName
            size: Theme.iconSizeLarge
            color: root.ink
        }
        Label {
            Layout.fillWidth: true
            visible: !root.compact
            text: root.text
            color: root.ink
            font.weight: root.current ? Font.DemiBold : Font.Normal
        }
    }

    Badge {
        // Beside the label; on the narrow rail above the icon's corner, clear of its ink, as on the menu button.
        x: root.compact ? Math.round(root.leftPadding + Theme.iconSizeLarge * 3 / 4)
                        : root.width - width - Theme.spaceM
        y: root.compact ? Math.round((root.height - Theme.iconSizeLarge) / 2 + Theme.iconSizeLarge / 8) - height
                        : (root.height - height) / 2
        count: root.badge
    }
    ButtonToolTip {
        x: root.width + Theme.spaceS
        y: (root.height - height) / 2
        button: root
        text: root.compact ? root.text : ""
    }
}
