import QtQuick
import Fennick
import Quillon.Calendar

/// The name and number of a day above its column.
Column {
    id: root

    required property var day
    /// In less width than this the name is the short one.
    property int shortBelow: 100
    readonly property bool isToday: day?.isToday ?? false

    topPadding: Theme.spaceS - 1
    spacing: 1

    Label {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: (width < root.shortBelow ? root.day?.shortName : root.day?.name) ?? ""
        color: root.isToday ? Theme.cellTextSelected : Theme.cellTextSecondary
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
    }
    DayNumber {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.spaceXl + Theme.spaceXs + 2
        text: root.day?.number ?? ""
        marked: root.isToday
        font.pixelSize: Theme.fontSubtitle
    }
}
