import QtQuick
import QtQuick.Layouts
import Fennick

/// One quiet fact on an `OverlayCard`; hidden when there is none.
RowLayout {
    property alias iconName: icon.name
    property alias text: label.text

    visible: text !== ""
    spacing: Theme.spaceS

    Icon {
        id: icon
        size: 13
        color: Theme.cellTextSecondary
    }
    Label {
        id: label
        maximumLineCount: 1
        Layout.fillWidth: true
        color: Theme.cellTextSecondary
        font.pixelSize: Theme.fontCaption + 1
    }
}
