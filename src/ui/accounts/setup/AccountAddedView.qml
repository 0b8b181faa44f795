import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

AccountStepDialog {
    id: root

    required property AccountAddedDialog viewModel

    title: Localizer.text("AccountAddedDialogTitle")
    stepNumber: viewModel.stepNumber

    buttons: Button {
        text: Localizer.text("btnClose.Content")
        primary: true
        focus: true
        onClicked: root.close()
    }

    AccountLogo {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceM
        accountType: root.viewModel.kind.accountType
        size: 64

        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.spaceS }
            width: 30
            height: 30
            radius: 15
            color: Theme.success
            border { width: 3; color: Theme.surface }

            Icon {
                anchors.centerIn: parent
                name: "check-lg"
                color: Theme.dangerText
            }
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXs
        text: root.viewModel.providerAccountEMail
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.DemiBold
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        Layout.topMargin: -Theme.spaceXs
        Layout.bottomMargin: Theme.spaceS
        text: Localizer.text("AccountAddedText")
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
    ColumnLayout {
        spacing: Theme.spaceS

        ListRow {
            fill: Qt.alpha(Theme.text, 0.04)
            text: Localizer.text("btnAddOtherAccount.Content")
            iconName: "person-plus"
            leadsOn: true
            onClicked: root.viewModel.addOtherAccount()
        }
        ListRow {
            fill: Qt.alpha(Theme.text, 0.04)
            text: Localizer.text("btnSetupColors.Content")
            iconName: "palette"
            leadsOn: true
            onClicked: root.viewModel.setUpColors()
        }
    }
}
