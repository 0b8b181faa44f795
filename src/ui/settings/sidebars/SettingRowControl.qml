import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.ViewModels

/// One setting: a switch, or a label over its choices. Only the user's own changes reach the row.
ColumnLayout {
    id: root

    required property SettingRow row

    Layout.fillWidth: true
    spacing: Theme.spaceXs

    Caption {
        Layout.topMargin: Theme.spaceM
        visible: root.row.sectionStart
        text: root.row.section
        elide: Text.ElideMiddle
    }
    Switch {
        objectName: root.row.name
        visible: root.row.isSwitch
        text: root.row.label
        checked: root.row.checked
        Accessible.name: root.row.label
        onToggled: {
            root.row.toggle(checked)
            checked = Qt.binding(() => root.row.checked)
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceS
        visible: !root.row.isSwitch
        text: root.row.label
        elide: Text.ElideRight
    }
    ComboBox {
        objectName: root.row.name
        Layout.fillWidth: true
        visible: !root.row.isSwitch
        model: root.row.choices
        swatches: root.row.swatches
        currentIndex: root.row.currentIndex
        displayText: currentIndex < 0 ? "" : currentText
        Accessible.name: root.row.label
        onActivated: index => {
            root.row.choose(index)
            currentIndex = Qt.binding(() => root.row.currentIndex)
        }
    }
}
