pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// The calendar in miniature, painted in one standard theme: the top bar and the menu in the chrome colour, the month
/// on the appointment background, the title in the header text colour.
Rectangle {
    id: root

    /// A map of `ThemingVM.standardThemes`.
    required property var theme

    component TextLine: Rectangle {
        height: 3
        radius: 1.5
    }

    // Four of them fit beside each other in the theming dialog.
    implicitWidth: 136
    implicitHeight: 92
    radius: Theme.radiusS
    color: root.theme.background
    clip: true

    Image {
        anchors.fill: parent
        source: root.theme.picture
        sourceSize.width: 300
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: Theme.pictureOpacity
    }
    // The top bar.
    Rectangle {
        id: bar
        width: parent.width
        height: 16
        color: Qt.alpha(root.theme.chrome, 207 / 255)

        TextLine { x: 22; y: 7; width: 34; color: root.theme.chromeText }
        TextLine { x: parent.width - 30; y: 7; width: 22; color: root.theme.chromeText }
    }
    // The menu.
    Rectangle {
        id: menu
        y: bar.height
        width: 16
        height: parent.height - bar.height
        color: Qt.alpha(root.theme.chrome, 207 / 255)

        Column {
            x: 4
            y: 6
            spacing: 6

            Repeater {
                model: 2
                TextLine { width: 8; color: root.theme.chromeText }
            }
        }
    }
    Text {
        x: menu.width + 6
        y: bar.height + 2
        text: "12"
        color: root.theme.headerText
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
    }
    // The month.
    Rectangle {
        x: menu.width + 6
        y: bar.height + 18
        width: parent.width - x - 6
        height: parent.height - y - 6
        radius: 2
        color: Qt.alpha(root.theme.appointmentBackground, 207 / 255)

        Grid {
            id: month

            anchors.fill: parent
            anchors.margins: 3
            columns: 7
            columnSpacing: 2
            rowSpacing: 2

            Repeater {
                model: 21
                Rectangle {
                    id: day

                    required property int index

                    width: (month.width - 12) / 7
                    height: (month.height - 4) / 3
                    color: "transparent"
                    border { width: 1; color: Qt.alpha(root.theme.headerText, 0.18) }

                    Rectangle {
                        visible: day.index === 3 || day.index === 9 || day.index === 16
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
                        height: 4
                        radius: 1
                        color: root.theme.themeColor
                    }
                }
            }
        }
    }
}
