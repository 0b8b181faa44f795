import QtQuick
import QtQuick.Templates as T
import Fennick

/// One line of input with an optional leading icon.
T.TextField {
    id: root

    property string iconName
    property bool invalid: false

    implicitWidth: 200
    implicitHeight: Math.max(Theme.controlHeight, contentHeight + Theme.spaceL)
    leftPadding: Theme.spaceM + (iconName ? Theme.iconSize + Theme.spaceS : 0)
    rightPadding: Theme.spaceM
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentText
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: placeholderText

    background: FieldBackground {
        focused: root.activeFocus && !root.readOnly
        hovered: root.hovered && !root.readOnly
        invalid: root.invalid
    }

    Icon {
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        name: root.iconName
        color: Theme.textSecondary
    }
    Label {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        font: root.font
        color: root.placeholderTextColor
    }
}
