import QtQuick
import Fennick

/// The rounded ground of a page, within the view's side margins.
Item {
    id: root

    required property int margin
    default property alias content: card.data

    Rectangle {
        id: card

        anchors { fill: parent; leftMargin: root.margin; rightMargin: root.margin }
        radius: Theme.radiusL
        color: Theme.cell
        border.color: Theme.gridLine
    }
}
