import QtQuick
import Fennick
import Quillon.Calendar

/// One row of the list: the header of a month, or an item or an empty day with the date beside the day's first row.
Item {
    id: root

    required property string month
    required property string dayName
    required property int dayNumber
    required property bool isToday
    required property bool isFirstOfDay
    required property bool isLastOfDay
    required property string itemId
    required property string subject
    required property string timeAndLocation
    required property color itemColor
    required property bool isTask

    signal activated()

    height: month ? 56 : item.y + item.height + (isLastOfDay ? Theme.spaceS + 1 : Theme.spaceXs)

    Label {
        anchors { fill: parent; leftMargin: Theme.spaceL }
        visible: root.month !== ""
        verticalAlignment: Text.AlignVCenter
        text: root.month
        color: Theme.cellText
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
    }
    Item {
        id: date

        width: 88
        visible: root.isFirstOfDay

        Rectangle {
            // Above the row, so that the day at the top of the list has no line.
            y: -1
            width: root.width
            height: 1
            color: Theme.gridLine
        }
        DayHeader {
            y: 1
            width: date.width
            shortBelow: 0
            day: ({ name: root.dayName, number: root.dayNumber, isToday: root.isToday })
        }
        Label {
            anchors.left: date.right
            y: item.y
            height: item.height
            visible: !item.visible
            verticalAlignment: Text.AlignVCenter
            text: Localizer.text("NothingPlanned")
            color: Qt.alpha(Theme.cellTextSecondary, 0.8)
        }
    }
    LargeAppointmentButton {
        id: item

        x: date.width
        y: root.isFirstOfDay ? Theme.spaceS : 0
        width: root.width - x - Theme.spaceL
        visible: root.itemId !== ""
        itemId: root.itemId
        itemColor: root.itemColor
        subject: root.subject
        detail: root.timeAndLocation
        isTask: root.isTask
        onActivated: root.activated()
    }
}
