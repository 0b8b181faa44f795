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
    readonly property bool covered: PopupStack.covers(root, PopupStack.top)

    // Modal only while nothing covers it (see PopupStack), and then it waits for what covers it.
    modal: !covered
    dim: false
    focus: true
    closePolicy: covered ? T.Popup.NoAutoClose : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    enter: FadeTransition {}
    background: Card {}

    onAboutToShow: { PopupStack.opening(root); place() }
    onAboutToHide: PopupStack.closing(root)
    onWidthChanged: if (visible) place()
    onHeightChanged: if (visible) place()
    onWindowSizeChanged: close()
    onWindowActiveChanged: if (!windowActive) close()
}
