import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

/// A labelled box of a connect dialog. A `secret` one hides its text until asked.
ColumnLayout {
    id: root

    required property ConnectFormDialog form
    property string label
    property alias name: box.objectName
    property alias value: box.text
    property alias placeholderText: box.placeholderText
    property alias initialFocus: box.focus
    property bool secret: false
    property bool optional: false

    signal edited(string text)

    spacing: Theme.spaceXs

    Caption {
        text: root.label
        wrapMode: Text.NoWrap
    }
    TextField {
        id: box
        Layout.fillWidth: true
        rightPadding: root.secret ? reveal.width + Theme.spaceXs : Theme.spaceM
        readOnly: root.form.isConnecting
        invalid: root.form.isInputMissing && !root.optional && text === ""
        echoMode: root.secret && !reveal.shows ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | (root.secret ? Qt.ImhSensitiveData : 0)
        Accessible.name: root.label
        onTextEdited: root.edited(text)
        Component.onCompleted: if (focus) selectAll()

        IconButton {
            id: reveal

            property bool shows: false

            anchors.right: parent.right
            // A stored password can be replaced, but not read.
            visible: root.secret && !root.form.isReconnect
            focusPolicy: Qt.NoFocus
            text: Localizer.text(shows ? "HidePassword" : "ShowPassword")
            iconName: shows ? "eye-slash" : "eye"
            ink: Theme.textSecondary
            onClicked: shows = !shows
        }
    }
}
