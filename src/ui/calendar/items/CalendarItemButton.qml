pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar

/// An item of the day, week or month view. A busy week has hundreds, so one too small for text is just a box.
ItemButtonBase {
    id: root

    property string time
    /// The subject, time and place, which the view model writes.
    property string toolTipText
    /// Lets an item with a time stand back behind those that take the whole day, as a pale tint of its colour with
    /// the chosen text on it. Where that text would not read on the calendar, the item is drawn in its colour instead.
    property bool lightWhenTimed: false
    /// An invitation that is not accepted has a see-through colour.
    readonly property bool outlined: itemColor.a < 1
    readonly property bool light: outlined || (lightWhenTimed && time !== "" && Theme.appointmentTextOnCell)
    /// Where the view begins in a panel that scrolls. The texts stay below it for as long as they can.
    property real viewTop: 0
    property CalendarItemFace face
    /// Whether the box shows less than the whole subject, which the tool tip then gives with the rest.
    readonly property bool cutShort: !face?.visible || face.truncated
    readonly property bool wantsToolTip: containsMouse && cutShort && !pressed && !dragged
    property ToolTip toolTip

    onWantsToolTipChanged: {
        if (wantsToolTip && !toolTip)
            toolTip = toolTipComponent.createObject(root) as ToolTip
        if (wantsToolTip)
            toolTip.open()
        else
            toolTip?.close()
    }

    /// The panel calls this once it has set the size and the item, so that the texts are laid out only once.
    function refresh() {
        // Down to a box with room for about half a letter, which still tells one item from the next.
        const hasRoom = width >= Theme.spaceS + 2 && height >= Theme.fontCaption
        if (hasRoom && !face)
            face = faceComponent.createObject(root) as CalendarItemFace
        if (face)
            face.visible = hasRoom
        if (hasRoom)
            face.show(Qt.size(width, height), isTask ? "○ " : "", title, time, detail)
    }

    objectName: subject
    Accessible.description: time + " " + detail

    Rectangle {
        readonly property real tint: (root.outlined ? 0.04 : Theme.dark ? 0.3 : 0.15) + (root.containsMouse ? 0.12 : 0)

        width: root.width
        height: root.height
        radius: root.cornerRadius
        color: root.light ? Qt.alpha(root.itemColor, tint)
             : Qt.darker(Theme.groundFor(Theme.appointmentText, root.itemColor), root.containsMouse ? 1.14 : 1)
        border.width: root.activeFocus ? 2 : root.outlined ? 1 : 0
        border.color: root.activeFocus ? Theme.cellText : Qt.alpha(root.itemColor, 1)
    }
    Component {
        id: toolTipComponent

        ToolTip { text: root.toolTipText }
    }
    Component {
        id: faceComponent

        CalendarItemFace {
            y: Math.round(Math.max(0, Math.min(root.viewTop - root.y, slack)))
            light: root.light
            // The chosen text does not read on a see-through colour over a calendar where it does not read either.
            ink: root.outlined && !Theme.appointmentTextOnCell ? Theme.cellText : Theme.appointmentText
            stripe: root.light && !root.outlined ? root.itemColor : "transparent"
        }
    }
}
