pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

AccountStepDialog {
    id: root

    required property SetupAccountDialog viewModel

    title: Localizer.text("SetupAccountDialogTitle")
    stepNumber: viewModel.stepNumber
    backButtonVisible: !viewModel.isNewAccount
    backButtonEnabled: !viewModel.isBusy
    escapeCloses: !viewModel.isBusy

    buttons: [
        BusyIndicator {
            Layout.rightMargin: Theme.spaceS
            visible: root.viewModel.isBusy
        },
        Button {
            text: Localizer.text("btnCancel.Content")
            enabled: !root.viewModel.isBusy
            onClicked: root.close()
        },
        Button {
            objectName: "btnFinish"
            text: Localizer.text(root.viewModel.isNewAccount ? "Finish" : "Save")
            primary: true
            focus: true
            enabled: !root.viewModel.isBusy
            onClicked: root.viewModel.finish()
        }
    ]
    notice: Notice {
        objectName: "txtError"
        text: root.viewModel.error
    }

    AccountInfoControl {
        accountType: root.viewModel.kind.accountType
        accountCaption: root.viewModel.kind.title
        accountText: root.viewModel.providerAccountEMail
    }
    ColumnLayout {
        Layout.topMargin: Theme.spaceS
        enabled: !root.viewModel.isBusy
        spacing: Theme.spaceXs

        Caption { text: Localizer.text("CalendarsToShow") }
        Repeater {
            id: calendars
            model: root.viewModel.calendars

            CheckBox {
                required property int index
                required property var modelData

                Layout.fillWidth: true
                text: modelData.name
                tint: modelData.color
                checked: modelData.display
                onToggled: root.viewModel.setDisplay(index, checked)
            }
        }
        Paragraph {
            visible: calendars.count === 0
            text: Localizer.text("AccountHasNoCalendars")
        }
    }
    Divider { visible: birthdays.visible || remove.visible }
    Switch {
        id: birthdays
        visible: root.viewModel.birthdaysFromContacts
        enabled: !root.viewModel.isBusy
        text: Localizer.text("SyncContactsBirthdays")
        checked: root.viewModel.syncContactsBirthdays
        onToggled: root.viewModel.syncContactsBirthdays = checked
    }
    LinkButton {
        visible: root.viewModel.facebookBirthdays
        text: Localizer.text("txtHowToAddFacebookBirthdays.Text")
        onClicked: root.viewModel.openFacebookBirthdaysHelp()
    }
    Button {
        id: remove
        objectName: "btnRemoveAccount"
        visible: !root.viewModel.isNewAccount
        enabled: !root.viewModel.isBusy
        text: Localizer.text("btnRemoveAccount.Content")
        iconName: "trash3"
        destructive: true
        onClicked: root.viewModel.removeAccount()
    }
}
