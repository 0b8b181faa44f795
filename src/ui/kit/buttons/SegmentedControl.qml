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

                // Where the row is tight, the padding gives way before a label is cut short.
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: implicitContentWidth + 2 * Theme.spaceXs
                implicitWidth: Math.max(84, implicitContentWidth + 2 * Theme.spaceL)
                implicitHeight: Theme.controlHeight - 6
                horizontalPadding: Math.max(Theme.spaceXs, Math.min(Theme.spaceL, (width - implicitContentWidth) / 2))
                text: root.labels[index] ?? ""
                radius: Theme.radiusS
                fill: current ? Theme.surface : "transparent"
                // Washed by the pointer, the chosen one would take on the colour of the track.
                hoverEnabled: !current
                Accessible.role: Accessible.PageTab
                Accessible.checked: current
                onClicked: root.activated(index)
            }
        }
    }
}
