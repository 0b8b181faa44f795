pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick

/// A card over the dimmed window that only its own controls close.
T.Popup {
    id: root

    property bool playAnimations: true
    readonly property int duration: playAnimations ? Theme.duration : 0
    /// Whether what lies behind it is blurred as well as dimmed.
    property bool blursBackdrop: false
    /// From 0, gone, to 1, all there: the transitions move it.
    property real reveal: 0

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    // Modal only while nothing covers it: see PopupStack.
    modal: !PopupStack.covers(root, PopupStack.top)
    // The backdrop is drawn by the popup itself, so that it always lies just beneath it and comes and goes with it.
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: Item {
        DialogBackdrop {
            id: backdrop
            x: -root.x
            y: -root.y
            width: root.parent?.width ?? 0
            height: root.parent?.height ?? 0
            blurred: root.blursBackdrop
            reveal: root.reveal
            popup: root
        }
        Card {
            anchors.fill: parent
            radius: Theme.radiusXl
            elevation: 8
            opacity: root.reveal
            scale: 0.97 + 0.03 * root.reveal
        }
    }
    Binding { target: root.contentItem; property: "opacity"; value: root.reveal }
    Binding { target: root.contentItem; property: "scale"; value: 0.97 + 0.03 * root.reveal }

    onAboutToShow: { PopupStack.opening(root); backdrop.capture() }
    onAboutToHide: PopupStack.closing(root)

    enter: Transition {
        NumberAnimation { property: "reveal"; from: 0; to: 1; duration: root.duration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "reveal"; to: 0; duration: root.duration }
    }
}
