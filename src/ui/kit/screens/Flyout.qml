import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Fennick

/// A small popup beside its parent, on the other side or along the edge when it does not fit, and above the
/// on-screen keyboard. A click elsewhere, Escape, resizing the window or leaving it closes it.
T.Popup {
    id: root

    /// The side of the parent: `Qt.TopEdge`, `Qt.BottomEdge`, `Qt.LeftEdge` or `Qt.RightEdge`.
    property int placement: Qt.BottomEdge
    /// The side on which it stands, which may be the opposite one.
    property int side: placement
    /// Where it stands, in the parent's coordinates.
    property point spot
    /// 1 as it begins to come in, 0 once it stands.
    property real entering: 0
    readonly property size windowSize: Qt.size(parent?.Window.width ?? 0, parent?.Window.height ?? 0)
    readonly property real visibleHeight: windowSize.height - OnScreenKeyboard.height
    readonly property bool windowActive: parent?.Window.active ?? false

    function place() {
        if (!parent)
            return
        const position = FlyoutPlacement.beside(parent, Qt.size(width, height), placement)
        spot = Qt.point(position.x, position.y)
        side = position.side
    }

    // It comes in from 10 pixels nearer the parent.
    x: spot.x + entering * (side === Qt.LeftEdge ? 10 : side === Qt.RightEdge ? -10 : 0)
    y: spot.y + entering * (side === Qt.TopEdge ? 10 : side === Qt.BottomEdge ? -10 : 0)
    implicitWidth: Math.min(contentWidth + leftPadding + rightPadding, windowSize.width - 10)
    implicitHeight: Math.min(contentHeight + topPadding + bottomPadding, visibleHeight - 10)
    padding: Theme.spaceL
    readonly property bool covered: PopupStack.covers(root, PopupStack.top)

    // Modal only while nothing covers it (see PopupStack), and then it waits for what covers it.
    modal: !covered
    dim: false
    focus: true
    closePolicy: covered ? T.Popup.NoAutoClose : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.duration; easing.type: Easing.OutCubic }
        NumberAnimation { property: "entering"; from: 1; to: 0; duration: Theme.duration; easing.type: Easing.OutCubic }
    }
    background: Card {}

    onAboutToShow: { PopupStack.opening(root); place() }
    onAboutToHide: PopupStack.closing(root)
    onWidthChanged: if (visible) place()
    onHeightChanged: if (visible) place()
    onVisibleHeightChanged: if (visible) place()
    onWindowSizeChanged: close()
    onWindowActiveChanged: if (!windowActive) close()
}
