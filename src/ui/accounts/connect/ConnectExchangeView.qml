import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

ConnectFormFrame {
    id: root

    required property ConnectExchangeAccountDialog viewModel

    form: viewModel

    FormField {
        form: root.form
        name: "txtBoxEmailAddress"
        label: Localizer.text("txtEmailAddress.Text")
        placeholderText: Localizer.text("SampleEmailAddressExchange")
        initialFocus: !root.form.isReconnect
        value: root.viewModel.emailAddress
        onEdited: text => root.viewModel.emailAddress = text
    }
    PasswordField { form: root.form }
    Switch {
        enabled: !root.form.isConnecting
        text: Localizer.text("ExchangeAutoDiscover")
        checked: root.viewModel.autoDiscover
        onToggled: root.viewModel.autoDiscover = checked
    }
    FormField {
        visible: !root.viewModel.autoDiscover
        form: root.form
        name: "txtBoxServer"
        label: Localizer.text("txtServer.Text")
        placeholderText: Localizer.text("SampleServerExchange")
        value: root.form.serverUrl
        onEdited: text => root.form.serverUrl = text
    }
    AdaptiveGrid {
        visible: !root.viewModel.autoDiscover
        portrait: root.width < 500

        FormField {
            Layout.preferredWidth: 4
            form: root.form
            name: "txtBoxUserName"
            label: Localizer.text("txtUserName.Text")
            value: root.form.userName
            onEdited: text => root.form.userName = text
        }
        FormField {
            Layout.preferredWidth: 3
            form: root.form
            name: "txtBoxDomain"
            label: Localizer.text("txtDomain.Text")
            optional: true
            value: root.viewModel.domain
            onEdited: text => root.viewModel.domain = text
        }
        ColumnLayout {
            Layout.preferredWidth: 3
            spacing: Theme.spaceXs

            Caption { text: Localizer.text("txtAuthenticationMethod.Text") }
            ComboBox {
                Layout.fillWidth: true
                enabled: !root.form.isConnecting
                Accessible.name: Localizer.text("txtAuthenticationMethod.Text")
                model: ["Basic", "NTLM"]
                currentIndex: root.viewModel.usesNtlm ? 1 : 0
                onActivated: index => root.viewModel.usesNtlm = index === 1
            }
        }
    }
}
