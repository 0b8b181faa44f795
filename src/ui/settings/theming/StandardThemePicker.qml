pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

/// The standard themes side by side, each a preview to choose. It shows the theme in use as chosen.
ListView {
    id: root

    required property ThemingVM themingVM

    objectName: "standardThemePicker"
    implicitHeight: 100 + 2 * Theme.spaceS
    orientation: ListView.Horizontal
    // Room for the ring around the chosen one.
    leftMargin: 3
    rightMargin: 3
    spacing: Theme.spaceS
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: themingVM.standardThemes
    currentIndex: themingVM.checkedTheme
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    Accessible.role: Accessible.List
    Accessible.name: Localizer.text("txtStandardThemes.Text")
    ScrollBar.horizontal: ScrollBar {}
    Component.onCompleted: positionViewAtIndex(Math.max(0, themingVM.checkedTheme), ListView.Contain)

    WheelHandler {
        // A wheel without a horizontal axis still moves along the row.
        acceptedDevices: PointerDevice.Mouse
        onWheel: (event) => root.flick(event.angleDelta.y * 12, 0)
    }

    delegate: T.AbstractButton {
        id: item

        required property int index
        required property var modelData

        objectName: "standardTheme" + index
        y: Theme.spaceS
        implicitWidth: preview.implicitWidth
        implicitHeight: preview.implicitHeight
        checked: index === root.themingVM.checkedTheme
        hoverEnabled: true
        text: Localizer.text("StandardThemeName", [index + 1])
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: root.themingVM.chooseStandardTheme(index)

        contentItem: QuillonThemePreview {
            id: preview
            theme: item.modelData
        }
        background: Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.radiusS + 3
            color: "transparent"
            border.width: item.checked || item.visualFocus ? 3 : item.hovered ? 2 : 0
            border.color: item.checked ? Theme.accent : item.visualFocus ? Theme.accent : Theme.fieldBorder
        }
        Rectangle {
            visible: item.checked
            anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
            width: 18
            height: 18
            radius: 9
            color: Theme.accent

            Icon {
                anchors.centerIn: parent
                name: "check-lg"
                size: 12
                color: Theme.accentText
            }
        }
    }
}
