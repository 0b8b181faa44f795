import QtQuick
import Fennick
import Quillon.Calendar

/// What every item does: opens on a click or Enter, and can be dragged, with a finger after a long press.
MouseArea {
    id: root

    /// The text form of the item's id.
    property string itemId
    property color itemColor
    property string subject
    property string detail
    property bool isTask: false
    readonly property string title: subject || Localizer.text("NoSubject")
    readonly property int cornerRadius: ViewRules.cornerRadius()
    readonly property bool dragged: ItemDrag.source === root
    property point pressPoint

    signal activated()

    function dragTo(pointerX: real, pointerY: real) {
        if (!dragged)
            ItemDrag.start(root, itemId, title, itemColor)
        ItemDrag.follow(pointerX, pointerY)
    }

    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    activeFocusOnTab: true
    opacity: dragged ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: detail
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    onPressed: mouse => {
        pressPoint = Qt.point(mouse.x, mouse.y)
        // A finger that moves at once is scrolling.
        preventStealing = mouse.source === Qt.MouseEventNotSynthesized
    }
    onPressAndHold: mouse => {
        mouse.accepted = !preventStealing
        if (mouse.accepted)
            dragTo(mouse.x, mouse.y)
        preventStealing = true
    }
    onPositionChanged: mouse => {
        const distance = Math.hypot(mouse.x - pressPoint.x, mouse.y - pressPoint.y)
        if (dragged || (pressed && preventStealing && distance > Application.styleHints.startDragDistance))
            dragTo(mouse.x, mouse.y)
    }
    onReleased: {
        if (dragged)
            ItemDrag.drop()
        else if (containsMouse)
            activated()
    }
    onCanceled: if (dragged) ItemDrag.cancel()
}
