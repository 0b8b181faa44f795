import QtQuick
import Fennick

/// One day, hour or minute of a picker's grid.
ClickArea {
    id: root

    property bool selected: false
    property color textColor: Theme.text
    property color restingFill: "transparent"
    property bool strong: false

    implicitWidth: 38
    implicitHeight: 34
    fill: selected ? Theme.accent : restingFill
    ink: selected ? Theme.accentText : Theme.text
    Accessible.checked: selected

    contentItem: Label {
        text: root.text
        color: root.selected ? Theme.accentText : root.textColor
        font.weight: root.selected || root.strong ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
