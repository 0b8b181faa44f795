import QtQuick
import Fennick

/// What lies behind a popup, dimmed and, with `blurred`, blurred where the scene graph draws shaders. `reveal` takes it
/// from nothing to all of it; `capture()` copies what lies behind for the blur.
Item {
    id: root

    property bool blurred: false
    property real reveal: 0
    /// The popup that it lies beneath, which the copy leaves out.
    property QtObject popup

    function capture() {
        (blur.item as BlurredBackdrop)?.capture()
    }

    Loader {
        id: blur

        anchors.fill: parent
        active: root.blurred && GraphicsInfo.shaderType === GraphicsInfo.RhiShader
        sourceComponent: Component { BlurredBackdrop {} }
    }
    Binding { target: blur.item; property: "reveal"; value: root.reveal; when: blur.item !== null }
    Binding { target: blur.item; property: "popup"; value: root.popup; when: blur.item !== null }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.reveal
    }
    // Takes the pointer's hover, which a modal popup lets through: nothing beneath lights up or offers a tool tip.
    MouseArea {
        objectName: "backdropHover"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }
}
