import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

/// Everything of a `ConnectFormDialog` but its fields, which are the children. Enter in any of them connects.
ConnectDialogFrame {
    id: root

    required property ConnectFormDialog form
    default property alias fields: fieldColumn.data

    connection: form
    title: Localizer.text("EnterAccountDetails")

    buttons: [
        BusyIndicator {
            Layout.rightMargin: Theme.spaceS
            visible: root.form.isConnecting
        },
        Button {
            text: Localizer.text("btnCancel.Content")
            onClicked: root.close()
        },
        Button {
            objectName: "btnConnect"
            text: Localizer.text("btnConnect.Content")
            primary: true
            enabled: !root.form.isConnecting
            onClicked: root.form.connectAccount()
        }
    ]
    notice: Notice {
        objectName: "txtStatus"
        text: root.form.status
        detail: root.form.statusDetail
    }

    RowLayout {
        Layout.bottomMargin: Theme.spaceXs

        AccountInfoControl {
            accountType: root.form.kind.accountType
            accountCaption: root.form.kind.title
            accountText: root.form.reconnectEMail || root.form.kind.description
        }
        LinkButton {
            visible: root.form.hasHelp
            text: Localizer.text("btnHelp.Text")
            onClicked: root.form.openHelp()
        }
    }
    ColumnLayout {
        id: fieldColumn
        spacing: Theme.spaceM
        Keys.onReturnPressed: root.form.connectAccount()
        Keys.onEnterPressed: root.form.connectAccount()
    }
}
