pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// A blurred copy of what lies behind `popup`: the window's colour, its items and the popups beneath, each copied by
/// `capture()` and again when the window's size or the theme changes or a popup beneath closes. `reveal` takes it from
/// nothing to all of the blur. It is blurred anew only while the blur grows or fades, at half the resolution, which the
/// blur hides.
ShaderEffectSource {
    id: root

    property real reveal: 0
    /// The popup that it lies beneath, which the copy leaves out.
    property QtObject popup
    // Half the resolution is a quarter of the pixels to draw.
    readonly property var copySize: Qt.size(Math.ceil(width / 2), Math.ceil(height / 2))
    property color background
    property var layers: []
    // The size of the window and its theme when it was last copied.
    property var copied: {"size": Qt.size(0, 0), "theme": ""}
    // What a new theme changes behind a popup: the colours that each choice of the theme's own dialog sets.
    readonly property string theme: "" + Theme.background + Theme.headerText + Theme.chrome + Theme.chromeText
                                    + Theme.chromeCurrent + Theme.cell + Theme.appointmentText + Theme.selection
                                    + Theme.accent + Theme.picture

    function capture() {
        copied = {"size": Qt.size(width, height), "theme": theme}
        background = Window.window?.color ?? "transparent"
        layers = PopupStack.beneath(popup)
        page.scheduleUpdate()
        for (let i = 0; i < beneath.count; ++i)
            (beneath.itemAt(i) as ShaderEffectSource)?.scheduleUpdate()
    }

    opacity: reveal
    textureSize: copySize
    sourceItem: ShaderEffect {
        readonly property ShaderEffectSource source: copy
        readonly property size spread: Qt.size(2.5 * root.reveal / Math.max(1, width),
                                               2.5 * root.reveal / Math.max(1, height))

        parent: root
        anchors.fill: parent
        visible: false
        fragmentShader: "DialogBackdrop.frag.qsb"
    }
    // Once copied, even while it had no size yet, as when a dialog opens before the window has first been drawn.
    onWidthChanged: if (copied.theme !== "" && copied.size.width !== width) capture()
    onHeightChanged: if (copied.theme !== "" && copied.size.height !== height) capture()
    onThemeChanged: if (copied.theme !== "" && copied.theme !== theme) recolour.restart()

    // A popup beneath that closes, as a side bar does when the window is left, is copied no more before it is gone.
    Connections {
        target: PopupStack

        function onTopChanged() {
            const open = PopupStack.beneath(root.popup)
            if (root.layers.some(layer => !open.includes(layer)))
                root.capture()
        }
    }
    // A new theme rebuilds the views, which takes a few frames.
    Timer {
        id: recolour

        interval: 250
        onTriggered: root.capture()
    }
    ShaderEffectSource {
        id: copy

        anchors.fill: parent
        visible: false
        textureSize: root.copySize
        sourceItem: Item {
            parent: root
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: root.background
            }
            ShaderEffectSource {
                id: page

                anchors.fill: parent
                live: false
                textureSize: root.copySize
                sourceItem: root.Window.window?.contentItem ?? null
            }
            Repeater {
                id: beneath

                model: root.layers

                ShaderEffectSource {
                    required property Item modelData
                    // A popup beneath moves with the window's size, maybe only after this one has been copied.
                    readonly property point origin: {
                        modelData.x
                        modelData.y
                        return modelData.mapToItem(null, 0, 0)
                    }

                    anchors.fill: parent
                    live: false
                    textureSize: root.copySize
                    sourceItem: modelData
                    sourceRect: Qt.rect(-origin.x, -origin.y, width, height)
                    onOriginChanged: scheduleUpdate()
                }
            }
        }
    }
}
