import QtQuick
import QtQuick.Templates as T
import Fennick

/// Several lines of plain text; grows with its content. Tab moves on, as in every other field.
T.TextArea {
    id: root

    implicitWidth: 200
    implicitHeight: Math.max(88, contentHeight + topPadding + bottomPadding)
    padding: Theme.spaceM
    topPadding: Theme.spaceS + 1
    bottomPadding: Theme.spaceS + 1
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentText
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: placeholderText
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    background: FieldBackground {
        focused: root.activeFocus && !root.readOnly
        hovered: root.hovered && !root.readOnly
    }

    Label {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.textSecondary
    }
}
