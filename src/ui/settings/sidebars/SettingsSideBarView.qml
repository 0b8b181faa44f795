pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.ViewModels
import Quillon.Settings

SettingsBaseUserControl {
    id: root

    required property SettingsSideBar viewModel

    headerText: viewModel.headerText
    backButtonVisible: viewModel.backButtonVisible

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: -Theme.spaceM
        Layout.rightMargin: -Theme.spaceM
        visible: entries.count > 0
        spacing: 0

        Repeater {
            id: entries
            model: root.viewModel.entries

            ListRow {
                required property var modelData

                objectName: modelData.name
                text: modelData.text
                iconName: modelData.icon
                leadsOn: modelData.leadsOn
                onClicked: root.viewModel.activate(modelData.name)
            }
        }
    }
    Repeater {
        model: root.viewModel.rows

        SettingRowControl {
            required property SettingRow modelData

            row: modelData
        }
    }
}
