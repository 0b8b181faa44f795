import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

ConnectFormFrame {
    id: root

    required property ConnectCaldavAccountDialog viewModel
    property bool showAdvancedFields: false

    form: viewModel

    FormField {
        visible: root.viewModel.askServerUrl
        form: root.form
        name: "txtBoxServer"
        label: Localizer.text("txtServer.Text")
        placeholderText: root.viewModel.serverPlaceholder
        initialFocus: root.viewModel.askServerUrl && !root.form.isReconnect
        value: root.form.serverUrl
        onEdited: text => root.form.serverUrl = text
    }
    FormField {
        form: root.form
        name: "txtBoxUserName"
        label: Localizer.text("txtUserName.Text")
        placeholderText: root.viewModel.userNamePlaceholder
        initialFocus: !root.viewModel.askServerUrl && !root.form.isReconnect
        value: root.form.userName
        onEdited: text => root.form.userName = text
    }
    PasswordField {
        form: root.form
        placeholderText: root.viewModel.passwordPlaceholder
    }
    Notice {
        visible: text !== "" && root.form.status === ""
        isError: false
        text: root.viewModel.passwordPolicy
    }
    LinkButton {
        objectName: "btnAdvanced"
        visible: root.viewModel.hasAdvancedOptions && !root.showAdvancedFields
        text: Localizer.text("btnAdvanced.Text")
        onClicked: { root.showAdvancedFields = true; urlType.forceActiveFocus() }
    }
    ColumnLayout {
        visible: root.showAdvancedFields
        enabled: !root.form.isConnecting
        spacing: Theme.spaceXs

        Caption { text: Localizer.text("txtServerUrlType.Text") }
        ComboBox {
            id: urlType
            objectName: "serverUrlType"
            Layout.fillWidth: true
            Accessible.name: Localizer.text("txtServerUrlType.Text")
            model: [Localizer.text("UrlAutoDetect"), Localizer.text("UrlFullyQualified")]
            onActivated: index => root.viewModel.selectedServerUrlType = index
        }
        Switch {
            Layout.topMargin: Theme.spaceXs
            text: Localizer.text("txtWriteTimezones.Text")
            checked: root.viewModel.writeTimeZones
            onToggled: root.viewModel.writeTimeZones = checked
        }
    }
}
