pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick

/// Two to five tabs side by side. It only reports a click; the owner sets `currentIndex`.
Rectangle {
    id: root

    property var labels: []
    property int currentIndex: 0

    signal activated(int index)

    implicitWidth: row.implicitWidth + 6
    implicitHeight: Theme.controlHeight
    radius: Theme.radiusM
    color: Qt.tint(Theme.surface, Theme.pressed)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 3
        spacing: 2

        Repeater {
            model: root.labels.length

            Button {
                required property int index
                readonly property bool current: index === root.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: Theme.controlHeight - 6
                text: root.labels[index] ?? ""
                radius: Theme.radiusS
                fill: current ? Theme.surface : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.checked: current
                onClicked: root.activated(index)
            }
        }
    }
}
