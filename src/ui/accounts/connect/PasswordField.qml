import QtQuick
import Fennick

/// The password of a connect dialog. A repair starts here, as a changed password is the usual reason for one.
FormField {
    name: "txtBoxPassword"
    label: Localizer.text("txtPassword.Text")
    secret: true
    initialFocus: form.isReconnect
    value: form.password
    onEdited: text => form.password = text
}
