import QtQuick
import QtQuick.Layouts
import Fennick

/// A clickable row of a list or side bar: icon, text, a second line, and a chevron if it leads on.
ClickArea {
    id: root

    property string iconName
    property string description
    property bool leadsOn: false
    /// Shown in place of the icon, such as an `AccountLogo`.
    property alias leading: leadingSlot.data

    Layout.fillWidth: true
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.spaceM
    verticalPadding: Theme.spaceS

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Row {
            id: leadingSlot
            visible: children.length > 0
        }
        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: Theme.iconSizeLarge
            color: Theme.textSecondary
        }
        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: root.text
            }
            Caption {
                visible: text !== ""
                text: root.description
                font.weight: Font.Normal
            }
        }
        Icon {
            visible: root.leadsOn
            name: "chevron-right"
            size: 12
            color: Theme.textSecondary
        }
    }
}
