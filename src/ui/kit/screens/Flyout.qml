import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Fennick

/// A small popup beside its parent, on the other side when it does not fit. A click elsewhere,
/// Escape, resizing the window or leaving it closes it.
T.Popup {
    id: root

    /// The side of the parent: `Qt.TopEdge`, `Qt.BottomEdge`, `Qt.LeftEdge` or `Qt.RightEdge`.
    property int placement: Qt.BottomEdge
    readonly property size windowSize: Qt.size(parent?.Window.width ?? 0, parent?.Window.height ?? 0)
    readonly property bool windowActive: parent?.Window.active ?? false

    function place() {
        if (!parent)
            return
        const position = FlyoutPlacement.beside(parent, Qt.size(width, height), placement)
        x = position.x
        y = position.y
    }

    implicitWidth: Math.min(contentWidth + leftPadding + rightPadding, windowSize.width - 10)
    implicitHeight: Math.min(contentHeight + topPadding + bottomPadding, windowSize.height - 10)
    padding: Theme.spaceL
    modal: true
    dim: false
    focus: true
    enter: FadeTransition {}
    background: Card {}

    onAboutToShow: place()
    onWidthChanged: if (visible) place()
    onHeightChanged: if (visible) place()
    onWindowSizeChanged: close()
    onWindowActiveChanged: if (!windowActive) close()
}
