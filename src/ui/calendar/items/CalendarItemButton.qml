import QtQuick
import Fennick
import Quillon.Calendar

/// An item of the day, week or month view: one line where it is low, the subject above the time where it is tall.
ItemButtonBase {
    id: root

    property string time
    /// Lets an item with a time stand back behind those that take the whole day.
    property bool lightWhenTimed: false
    readonly property int timeColumnWidth: ViewRules.timeColumnWidth()
    readonly property int lineHeight: Theme.fontCaption + 3
    readonly property bool tall: height >= 2 * lineHeight + Theme.spaceXs
    readonly property bool showsTime: time !== "" && width >= timeColumnWidth * (tall ? 1 : 2.5)
    /// An invitation that is not accepted has a see-through colour, which the usual text does not read on.
    readonly property bool outlined: itemColor.a < 1
    readonly property bool light: outlined || (lightWhenTimed && time !== "")
    readonly property color ink: light ? Theme.cellText : Theme.appointmentText
    readonly property int inset: lightWhenTimed && light ? Theme.spaceS + 1 : width < timeColumnWidth ? 2 : Theme.spaceXs + 2

    objectName: subject
    Accessible.description: time + " " + detail

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.light ? Qt.alpha(root.itemColor, (root.outlined ? 0.04 : Theme.dark ? 0.3 : 0.15) + (root.containsMouse ? 0.12 : 0))
                          : Qt.darker(root.itemColor, root.containsMouse ? 1.14 : 1)
        border.width: root.activeFocus ? 2 : root.outlined ? 1 : 0
        border.color: root.activeFocus ? Theme.cellText : Qt.alpha(root.itemColor, 1)
    }
    Rectangle {
        x: 3
        y: Theme.spaceXs
        width: 3
        height: root.height - 2 * y
        visible: root.light && !root.outlined
        radius: Math.min(root.cornerRadius, 1.5)
        color: root.itemColor
    }
    ItemText {
        id: subjectText

        x: root.showsTime && !root.tall ? root.inset + root.timeColumnWidth - Theme.spaceXs - 2 : root.inset
        y: root.tall ? 3 : Math.round((root.height - root.lineHeight) / 2)
        width: root.width - x - 2
        visible: width > Theme.spaceL && root.height > Theme.spaceS
        text: (root.isTask ? "○ " : "") + root.title + (root.detail && !root.tall ? "  ·  " + root.detail : "")
        color: root.ink
        font.weight: Font.Medium
        // Words broken after a few letters read worse than a line cut short.
        wrapMode: root.tall && root.width >= 2 * Theme.spaceXxl ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.tall ? Math.floor((root.height - Theme.spaceXs) / root.lineHeight) - 1 : 1
    }
    ItemText {
        x: root.inset
        y: subjectText.y + (root.tall ? subjectText.height : 1)
        width: root.tall ? root.width - x - 2 : root.timeColumnWidth
        visible: root.showsTime
        text: root.tall && root.detail ? root.time + "  ·  " + root.detail : root.time
        color: root.light ? Theme.cellTextSecondary : Qt.alpha(root.ink, 0.9)
        font.pixelSize: Theme.fontTiny
    }

    component ItemText: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
