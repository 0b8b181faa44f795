pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

AccountStepDialog {
    id: root

    required property ChooseAccountTypeDialog viewModel

    title: Localizer.text("ChooseAccountTypeDialog.Title")
    stepNumber: viewModel.stepNumber
    preferredWidth: 640

    buttons: Button {
        text: Localizer.text("btnCancel.Content")
        onClicked: root.close()
    }

    Paragraph {
        objectName: "txtNoAccounts"
        visible: root.viewModel.hasNoAccounts
        text: Localizer.text("txtNoAccounts.Text")
    }
    GridLayout {
        columns: root.width >= 560 ? 2 : 1
        rowSpacing: Theme.spaceS
        columnSpacing: Theme.spaceS

        Repeater {
            model: root.viewModel.accounts

            ListRow {
                id: kind

                required property var modelData

                objectName: "accountKind"
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                verticalPadding: Theme.spaceS + 2
                fill: Qt.alpha(Theme.text, 0.04)
                text: modelData.title
                description: modelData.description
                leading: AccountLogo { accountType: kind.modelData.accountType }
                onClicked: root.viewModel.choose(modelData.accountType)
            }
        }
    }
}
