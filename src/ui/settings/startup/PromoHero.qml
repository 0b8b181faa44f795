import QtQuick
import QtQuick.Layouts
import Fennick

/// The large icon at the head of a start-up dialog.
Rectangle {
    property alias iconName: icon.name

    Layout.alignment: Qt.AlignHCenter
    Layout.topMargin: Theme.spaceS
    implicitWidth: 64
    implicitHeight: 64
    radius: 32
    color: Qt.alpha(Theme.accent, 0.14)

    Icon {
        id: icon
        anchors.centerIn: parent
        size: 30
        color: Theme.accentInk
    }
}
