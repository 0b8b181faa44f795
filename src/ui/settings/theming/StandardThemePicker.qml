pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

/// The standard themes side by side, each a preview to choose. It shows the theme in use as chosen.
ListView {
    id: root

    required property ThemingVM themingVM

    /// The width of the ring around the chosen one.
    readonly property int ring: 3

    objectName: "standardThemePicker"
    // Room below the previews for the scroll bar, clear of the ring around the chosen one.
    implicitHeight: Theme.spaceS + 92 + Theme.spaceXs + scrollBar.implicitHeight
    orientation: ListView.Horizontal
    leftMargin: ring
    rightMargin: ring
    spacing: Theme.spaceS
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: themingVM.standardThemes
    // One stop for Tab, as a group of radio buttons: the arrows move among the themes, Space or Enter chooses one.
    // The delegates take no focus, for only those in sight exist.
    activeFocusOnTab: true
    currentIndex: Math.max(0, themingVM.checkedTheme)
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    Accessible.role: Accessible.List
    Accessible.name: Localizer.text("txtStandardThemes.Text")
    ScrollBar.horizontal: ScrollBar { id: scrollBar; objectName: "standardThemeScrollBar" }
    // The row starts at the first theme when the chosen one fits beside it, ring and all; otherwise the chosen one
    // stands in the middle. Until the row has its width that would go wrong, so it is done again as the width changes.
    function showChosen() {
        if (width <= 0 || count === 0)
            return
        positionViewAtBeginning()
        forceLayout()
        const chosen = itemAtIndex(currentIndex)
        if (!chosen || chosen.x + chosen.width + ring > contentX + width)
            positionViewAtIndex(currentIndex, ListView.Center)
    }

    Component.onCompleted: Qt.callLater(showChosen) // qmllint disable type
    onWidthChanged: Qt.callLater(showChosen) // qmllint disable type
    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
    onActiveFocusChanged: if (activeFocus) positionViewAtIndex(currentIndex, ListView.Contain)
    Keys.onLeftPressed: currentIndex = Math.max(0, currentIndex - 1)
    Keys.onRightPressed: currentIndex = Math.min(count - 1, currentIndex + 1)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            currentIndex = event.key === Qt.Key_Home ? 0 : count - 1;
            event.accepted = true;
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            themingVM.chooseStandardTheme(currentIndex);
            event.accepted = true;
        }
    }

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
        readonly property bool keyboardCurrent: root.activeFocus && ListView.isCurrentItem

        checked: index === root.themingVM.checkedTheme
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        text: Localizer.text("StandardThemeName", [index + 1])
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        onClicked: {
            root.currentIndex = index;
            root.themingVM.chooseStandardTheme(index);
        }

        contentItem: QuillonThemePreview {
            id: preview
            theme: item.modelData
        }
        background: Rectangle {
            anchors.fill: parent
            anchors.margins: -root.ring
            radius: Theme.radiusS + root.ring
            color: "transparent"
            // The keyboard's place is drawn in the text colour, so that it stands out from the accent of the chosen one.
            border.width: item.checked || item.keyboardCurrent ? root.ring : item.hovered ? 2 : 0
            border.color: item.keyboardCurrent ? Theme.text : item.checked ? Theme.accent : Theme.fieldBorder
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
