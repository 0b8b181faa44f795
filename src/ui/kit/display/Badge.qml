import QtQuick
import Fennick

/// A count in a pill; hidden at zero.
Rectangle {
    id: root

    property int count: 0

    visible: count !== 0
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 2 * Theme.spaceXs + 2)
    implicitHeight: 18
    radius: height / 2
    color: Theme.selection

    Label {
        id: label
        anchors.centerIn: parent
        text: root.count > 99 ? "99+" : root.count
        color: Theme.selectionText
        font.pixelSize: Theme.fontTiny
        font.weight: Font.DemiBold
    }
}
