import QtQuick
import Fennick

/// A field that takes digits only. It shows `value` whenever it is not being typed in.
TextField {
    id: root

    required property string value

    implicitWidth: 64
    horizontalAlignment: TextInput.AlignRight
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    onActiveFocusChanged: if (activeFocus) selectAll()

    Binding on text {
        when: !root.activeFocus
        value: root.value
        restoreMode: Binding.RestoreNone
    }
}
