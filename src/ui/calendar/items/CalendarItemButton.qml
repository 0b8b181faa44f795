pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar

/// An item of the day, week or month view: one line where it is low, the subject above the time where it is tall.
ItemButtonBase {
    id: root

    property string time
    readonly property int timeColumnWidth: ViewRules.timeColumnWidth()
    readonly property int lineHeight: Theme.fontCaption + 3
    readonly property bool tall: height >= 2 * lineHeight + Theme.spaceXs
    readonly property bool showsTime: time !== "" && width >= timeColumnWidth * (tall ? 1 : 2.5)
    /// An invitation that is not accepted has a see-through colour, which the usual text does not read on.
    readonly property bool outlined: itemColor.a < 1
    readonly property color ink: outlined ? Theme.cellText : Theme.appointmentText
    readonly property int inset: width < timeColumnWidth ? 2 : Theme.spaceXs + 2

    objectName: subject
    Accessible.description: time + " " + detail

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.outlined ? Qt.alpha(root.itemColor, root.containsMouse ? 0.3 : 0.18)
                             : Qt.darker(root.itemColor, root.containsMouse ? 1.14 : 1)
        border.width: root.activeFocus ? 2 : root.outlined ? 1 : 0
        border.color: root.activeFocus ? Theme.cellText : Qt.alpha(root.itemColor, 1)
    }
    Loader {
        x: root.inset
        y: root.tall ? Theme.spaceXs : Math.round((root.height - height) / 2)
        active: root.isTask
        sourceComponent: Icon { name: "check2-circle"; size: Theme.fontCaption; color: root.ink }
    }
    ItemText {
        id: subjectText

        x: root.isTask ? root.inset + Theme.iconSize : root.showsTime && !root.tall ? root.timeColumnWidth : root.inset
        y: root.tall ? 3 : Math.round((root.height - root.lineHeight) / 2)
        width: root.width - x - 2
        visible: width > Theme.fontCaption && root.height > Theme.spaceS
        text: root.tall || !root.detail ? root.title : root.title + "  ·  " + root.detail
        color: root.ink
        font.weight: Font.Medium
        // Words broken after a few letters read worse than a line cut short.
        wrapMode: root.tall && root.width >= 2 * root.timeColumnWidth ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.tall ? Math.floor((root.height - Theme.spaceXs) / root.lineHeight) - 1 : 1
    }
    ItemText {
        x: root.inset
        y: subjectText.y + (root.tall ? subjectText.height : 1)
        width: root.tall ? root.width - x - 2 : root.timeColumnWidth
        visible: root.showsTime && (root.tall || !root.isTask)
        text: root.tall && root.detail ? root.time + "  ·  " + root.detail : root.time
        color: Qt.alpha(root.ink, 0.88)
        font.pixelSize: Theme.fontTiny
    }

    component ItemText: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
