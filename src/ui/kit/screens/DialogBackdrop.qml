import QtQuick
import Fennick

/// What lies behind a dialog, dimmed and, with `blurred`, blurred where the scene graph draws shaders. `reveal` takes it
/// from nothing to all of it. The blur is drawn from one copy of the window, taken by `capture()`, and nothing of the
/// dialog may show until `ready`, lest it be in the copy.
Item {
    id: root

    property bool blurred: false
    property real reveal: 0
    readonly property bool ready: !blur.item || blur.item.ready

    function capture() {
        blur.item?.capture()
    }

    Loader {
        id: blur

        anchors.fill: parent
        active: root.blurred && GraphicsInfo.shaderType === GraphicsInfo.RhiShader

        sourceComponent: ShaderEffect {
            id: effect

            property bool ready: false
            readonly property real strength: ready ? root.reveal : 0
            readonly property size spread: Qt.size(2.5 / Math.max(1, width), 2.5 / Math.max(1, height))
            // Half the resolution is four times less to draw, and the blur hides it.
            readonly property ShaderEffectSource source: ShaderEffectSource {
                parent: effect
                visible: false
                sourceItem: effect.Window.contentItem
                live: false
                // The copy holds this effect too, drawing nothing as long as it is not ready.
                recursive: true
                textureSize: Qt.size(Math.ceil(effect.width / 2), Math.ceil(effect.height / 2))
                onScheduledUpdateCompleted: effect.ready = true
            }

            function capture() {
                ready = false
                source.scheduleUpdate()
            }

            fragmentShader: "DialogBackdrop.frag.qsb"
            onWidthChanged: capture()
            onHeightChanged: capture()
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.ready ? root.reveal : 0
    }
}
