import QtQuick
import Fennick
import Quillon.Accounts

ConnectFormFrame {
    id: root

    required property ConnectFormDialog viewModel

    form: viewModel

    FormField {
        form: root.form
        name: "txtWebCalAddress"
        label: Localizer.text("lblWebCalAddress.Text")
        placeholderText: Localizer.text("txtWebCalAddress.PlaceholderText")
        initialFocus: true
        value: root.form.serverUrl
        onEdited: text => root.form.serverUrl = text
    }
    Caption {
        text: Localizer.text("WebCalAddressHint")
        font.weight: Font.Normal
    }
}
