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
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: Card { radius: Theme.radiusXl; elevation: 8 }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
        Behavior on opacity { NumberAnimation { duration: root.duration } }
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
