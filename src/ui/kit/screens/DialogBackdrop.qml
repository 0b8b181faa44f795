import QtQuick
import Fennick

/// What lies behind a popup, dimmed and, with `blurred`, blurred where the scene graph draws shaders. `reveal` takes it
/// from nothing to all of it. The blur is drawn from one copy of the window and of the popups beneath this one, taken
/// by `capture()` and again when the window's size or the theme changes.
Item {
    id: root

    property bool blurred: false
    property real reveal: 0
    /// The popup that it lies beneath, which the copy leaves out.
    property QtObject popup

    function capture() {
        blur.item?.capture()
    }

    Loader {
        id: blur

        anchors.fill: parent
        active: root.blurred && GraphicsInfo.shaderType === GraphicsInfo.RhiShader

        // Blurred anew only while the blur grows or fades, at half the resolution, which the blur hides.
        sourceComponent: ShaderEffectSource {
            id: shown

            readonly property size copySize: Qt.size(Math.ceil(width / 2), Math.ceil(height / 2))
            property color background
            property var layers: []
            // A new value whenever the theme changes, and with it all that it colours.
            readonly property var theme: [Theme.background]

            function capture() {
                background = Window.window?.color ?? "transparent"
                layers = PopupStack.beneath(root.popup)
                page.scheduleUpdate()
                for (let i = 0; i < beneath.count; ++i)
                    (beneath.itemAt(i) as ShaderEffectSource)?.scheduleUpdate()
            }

            opacity: root.reveal
            textureSize: copySize
            sourceItem: ShaderEffect {
                readonly property ShaderEffectSource source: copy
                readonly property size spread: Qt.size(2.5 * root.reveal / Math.max(1, width),
                                                       2.5 * root.reveal / Math.max(1, height))

                parent: shown
                anchors.fill: parent
                visible: false
                fragmentShader: "DialogBackdrop.frag.qsb"
            }
            onWidthChanged: capture()
            onHeightChanged: capture()
            onThemeChanged: capture()

            // What lies behind: the window's colour, its items, and the popups beneath, each copied once.
            ShaderEffectSource {
                id: copy

                anchors.fill: parent
                visible: false
                textureSize: shown.copySize
                sourceItem: Item {
                    parent: shown
                    anchors.fill: parent
                    visible: false

                    Rectangle {
                        anchors.fill: parent
                        color: shown.background
                    }
                    ShaderEffectSource {
                        id: page

                        anchors.fill: parent
                        live: false
                        textureSize: shown.copySize
                        sourceItem: shown.Window.window?.contentItem ?? null
                    }
                    Repeater {
                        id: beneath

                        model: shown.layers

                        ShaderEffectSource {
                            required property Item modelData
                            readonly property point origin: modelData.mapToItem(null, 0, 0)

                            anchors.fill: parent
                            live: false
                            textureSize: shown.copySize
                            sourceItem: modelData
                            sourceRect: Qt.rect(-origin.x, -origin.y, width, height)
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.reveal
    }
}
