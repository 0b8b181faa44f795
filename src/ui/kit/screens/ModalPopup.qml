pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick

/// A card over the dimmed window that only its own controls close.
T.Popup {
    id: root

    property bool playAnimations: true
    readonly property int duration: playAnimations ? Theme.duration : 0

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    // Modal only while nothing covers it: see PopupStack.
    modal: !PopupStack.covers(root, PopupStack.top)
    dim: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: Card { radius: Theme.radiusXl; elevation: 8 }
    onAboutToShow: PopupStack.opening(root)
    onAboutToHide: PopupStack.closing(root)

    // The same scrim either way. It only fades in: the popup makes a new one each time it stops or starts being
    // modal, and a Behavior on a scrim that is gone takes the application down in Qt 6.4.
    T.Overlay.modal: Scrim {}
    T.Overlay.modeless: Scrim {}

    component Scrim: Rectangle {
        color: Theme.scrim
        NumberAnimation on opacity { from: 0; to: 1; duration: root.duration }
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: root.duration }
        NumberAnimation {
            property: "scale"
            from: 0.97
            to: 1
            duration: root.duration
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: root.duration }
    }
}
