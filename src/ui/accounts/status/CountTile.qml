import QtQuick
import QtQuick.Layouts
import Fennick

/// A large number above what it counts. Side by side they share the width evenly.
Rectangle {
    id: root

    property int count: 0
    property string label

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.spaceM
    radius: Theme.radiusM
    color: Qt.alpha(Theme.text, 0.04)

    ColumnLayout {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 2

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: root.count.toLocaleString(Qt.locale(), "f", 0)
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
        }
        Caption {
            text: root.label
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
