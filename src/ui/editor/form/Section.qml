import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Fennick

/// A part of the form: its children stand in a column beside an icon.
RowLayout {
    id: root

    default property alias content: column.data
    property string iconName
    /// Whether labels have no room beside their controls.
    readonly property bool compact: Window.width < 460

    spacing: Theme.spaceL

    Icon {
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: Theme.controlHeight
        name: root.iconName
        size: Theme.iconSizeLarge
        color: Theme.textSecondary
    }
    ColumnLayout {
        id: column

        Layout.fillWidth: true
        spacing: Theme.spaceS
    }
}
