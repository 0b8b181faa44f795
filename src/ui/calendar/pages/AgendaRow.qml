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
    required property string itemId
    required property string subject
    required property string timeAndLocation
    required property color itemColor
    required property bool isTask

    signal activated()

    height: month ? 48 : item.y + item.height + Theme.spaceXs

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
            y: Theme.spaceXs
            width: root.width
            height: 1
            color: Theme.gridLine
        }
        DayHeader {
            y: Theme.spaceXs + 2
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
        y: root.isFirstOfDay ? Theme.spaceM + 1 : 0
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
