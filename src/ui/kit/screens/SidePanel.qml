pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick

/// The base of a full-height panel over the dimmed calendar, as wide as the window when that is
/// narrow. It never closes by itself. `Screen.h` tells how to show one.
T.Popup {
    id: root

    default property alias content: panel.data
    property real panelWidth: 400
    property real slide: 0
    readonly property bool narrow: parent.width < Theme.narrowWidth

    /// Escape, or a press beside the panel.
    signal dismissRequested()

    width: parent.width
    height: parent.height - OnScreenKeyboard.height
    // Modal only while nothing covers it: see PopupStack.
    modal: !PopupStack.covers(root, PopupStack.top)
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    onAboutToShow: PopupStack.opening(root)
    onAboutToHide: PopupStack.closing(root)

    enter: Transition {
        NumberAnimation { property: "slide"; from: 1; to: 0; duration: Theme.duration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "slide"; to: 1; duration: Theme.duration; easing.type: Easing.InCubic }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: root.dismissRequested()

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: 0.6 * (1 - root.slide)
        }
        MouseArea {
            anchors { left: parent.left; right: panel.left; top: parent.top; bottom: parent.bottom }
            onPressed: root.dismissRequested()
        }
        Card {
            anchors.fill: panel
            radius: 0
            elevation: 8
        }
        Item {
            id: panel
            x: Math.round(parent.width - width * (1 - root.slide))
            width: root.narrow ? parent.width : Math.min(root.panelWidth, parent.width)
            height: parent.height
        }
    }
}
