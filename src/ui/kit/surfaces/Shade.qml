pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// The veil behind what is written straight on a background picture, so that it reads there: whole over the item's
/// middle and fading out over `fade` pixels at its edges, a pixel a step, which needs no graphics card. Without a
/// picture there is none. Lay it around what it shades, `fade` wider on each side.
Item {
    id: root

    property int fade: Theme.spaceXl
    readonly property int steps: fade
    // The steps overlap in the middle, where together they are as deep as the veil; the half step keeps them from
    // coming out lighter in 8 bits.
    readonly property real stepAlpha: 1 - Math.pow(1 - Math.min(Theme.pictureVeil.a, 0.996), 1 / steps) + 0.5 / 255

    Repeater {
        model: Theme.pictureVeil.a > 0 ? root.steps : 0

        Rectangle {
            required property int index
            readonly property real inset: root.fade * index / root.steps

            anchors.fill: parent
            anchors.margins: inset
            radius: root.fade - inset
            color: Qt.alpha(Theme.pictureVeil, root.stepAlpha)
        }
    }
}
