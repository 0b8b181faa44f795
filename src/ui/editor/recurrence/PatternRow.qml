import QtQuick
import QtQuick.Layouts
import Fennick

/// One clause of a rule: its first words, then its controls, or these below them where room is short.
GridLayout {
    id: root

    default property alias content: controls.data
    property string label
    required property bool compact

    columns: compact ? 1 : 2
    columnSpacing: Theme.spaceS
    rowSpacing: Theme.spaceXs

    Label {
        Layout.preferredWidth: 48
        text: root.label
        color: Theme.textSecondary
    }
    RowLayout {
        id: controls

        Layout.fillWidth: true
        spacing: Theme.spaceS
    }
}
