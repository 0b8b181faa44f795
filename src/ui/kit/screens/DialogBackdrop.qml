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
            id: shown

            property bool ready: false
            property color background
            readonly property real strength: ready ? root.reveal : 0
            // Half the resolution is a quarter of the pixels to draw, and the blur hides it.
            readonly property size copySize: Qt.size(Math.ceil(width / 2), Math.ceil(height / 2))
            // The window as it was when the dialog opened. The copy holds this effect too, which draws nothing in it.
            readonly property ShaderEffectSource copy: ShaderEffectSource {
                parent: shown
                visible: false
                sourceItem: shown.Window.contentItem
                live: false
                textureSize: shown.copySize
                onScheduledUpdateCompleted: shown.ready = true
            }
            // Over the window's own colour, which the copy of its items leaves out.
            readonly property Item blur: Item {
                parent: shown
                anchors.fill: parent
                visible: false

                Rectangle {
                    anchors.fill: parent
                    color: shown.background
                }
                ShaderEffect {
                    readonly property ShaderEffectSource source: shown.copy
                    readonly property size spread: Qt.size(2.5 * shown.strength / Math.max(1, width),
                                                           2.5 * shown.strength / Math.max(1, height))

                    anchors.fill: parent
                    fragmentShader: "DialogBackdrop.frag.qsb"
                }
            }
            // Blurred anew only while the blur grows or fades.
            readonly property ShaderEffectSource source: ShaderEffectSource {
                parent: shown
                visible: false
                sourceItem: shown.blur
                textureSize: shown.copySize
            }

            function capture() {
                ready = false
                background = Window.window?.color ?? "transparent"
                copy.scheduleUpdate()
                source.scheduleUpdate()
            }

            fragmentShader: "DialogBackdropFade.frag.qsb"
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
