import QtQuick
import Fennick

/// One day, hour or minute of a picker's grid.
ClickArea {
    id: root

    property bool selected: false
    /// The ground and the text of the cell while it is `selected`.
    property color mark: Theme.accent
    property color markText: Theme.accentText
    property color textColor: Theme.text
    property color restingFill: "transparent"
    property bool strong: false

    implicitWidth: 38
    implicitHeight: 34
    fill: selected ? mark : restingFill
    ink: selected ? markText : Theme.text
    Accessible.checked: selected

    contentItem: Label {
        text: root.text
        color: root.selected ? root.markText : root.textColor
        font.weight: root.selected || root.strong ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
