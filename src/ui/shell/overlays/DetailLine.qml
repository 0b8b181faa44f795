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
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        size: 13
        color: Theme.cellTextSecondary
    }
    Label {
        id: label
        wrapMode: Text.Wrap
        maximumLineCount: 2
        Layout.fillWidth: true
        color: Theme.cellTextSecondary
        font.pixelSize: Theme.fontCaption + 1
    }
}
