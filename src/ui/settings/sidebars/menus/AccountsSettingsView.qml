pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Settings

SettingsBaseUserControl {
    id: root

    required property AccountsSettingsSideBar viewModel

    headerText: viewModel.headerText
    backButtonVisible: viewModel.backButtonVisible

    ColumnLayout {
        objectName: "accountsListView"
        Layout.fillWidth: true
        Layout.leftMargin: -Theme.spaceM
        Layout.rightMargin: -Theme.spaceM
        spacing: 0

        Repeater {
            model: root.viewModel.accounts

            ListRow {
                id: account

                required property int index
                required property var modelData

                text: modelData.title
                description: modelData.email
                leadsOn: true
                Accessible.name: modelData.title + " " + modelData.email
                onClicked: root.viewModel.openAccount(index)

                leading: AccountLogo {
                    accountType: account.modelData.accountType
                    size: 28
                }
            }
        }
    }
    Paragraph {
        visible: root.viewModel.accounts.length === 0
        text: Localizer.text("NoAccounts")
        color: Theme.textSecondary
    }
    Button {
        objectName: "AddAccount"
        Layout.topMargin: Theme.spaceS
        text: Localizer.text("AddAccount.Content")
        iconName: "plus-lg"
        primary: true
        onClicked: root.viewModel.addAccount()
    }
}
