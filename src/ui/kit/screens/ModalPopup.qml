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
    // The scrim is drawn by the popup itself, so that it always lies just beneath it and fades with it.
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: Item {
        Rectangle {
            x: -root.x
            y: -root.y
            width: root.parent?.width ?? 0
            height: root.parent?.height ?? 0
            color: Theme.scrim
        }
        Card {
            anchors.fill: parent
            radius: Theme.radiusXl
            elevation: 8
        }
    }
    onAboutToShow: PopupStack.opening(root)
    onAboutToHide: PopupStack.closing(root)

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
