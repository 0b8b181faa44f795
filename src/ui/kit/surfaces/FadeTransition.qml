import QtQuick
import Fennick

/// Fades a popup in or, with `appearing` off, out.
Transition {
    id: root

    property bool appearing: true

    NumberAnimation {
        property: "opacity"
        from: root.appearing ? 0 : 1
        to: root.appearing ? 1 : 0
        duration: Theme.duration
        easing.type: Easing.OutCubic
    }
}
