import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Accounts
import Quillon.Shell

/// The commands that stay within reach while the menu is closed. A click on one leaves the keyboard
/// with the calendar.
Item {
    id: root

    required property MainPage page
    property bool compact: false

    implicitHeight: 56

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spaceS + 2; rightMargin: root.compact ? Theme.spaceS : Theme.spaceL }
        spacing: Theme.spaceXs

        IconButton {
            objectName: "btnMenu"
            focusPolicy: Qt.TabFocus
            text: Localizer.text("Menu")
            iconName: "list"
            iconSize: 20
            ink: Theme.chromeText
            badge: root.page.menuBadge.hamburgerCount
            onClicked: root.page.toggleMenu()
        }
        Image {
            Layout.leftMargin: Theme.spaceS
            visible: !root.compact
            source: "qrc:/quillon.svg"
            sourceSize { width: 28; height: 28 }
        }
        Label {
            Layout.leftMargin: Theme.spaceXs
            Layout.preferredWidth: 114
            visible: !root.compact
            text: "Quillon"
            color: Theme.chromeText
            font.pixelSize: Theme.fontSubtitle + 1
            font.weight: Font.DemiBold
        }
        Button {
            objectName: "btnToday"
            focusPolicy: Qt.TabFocus
            Layout.leftMargin: Theme.spaceXs
            text: Localizer.text("Today")
            ink: Theme.chromeText
            fill: Qt.alpha(Theme.chromeText, 0.08)
            onClicked: root.page.goToToday()
        }
        SyncProgressControl {
            objectName: "syncProgress"
            Layout.fillWidth: true
            Layout.fillHeight: true
            progress: root.page.syncProgress
        }
        IconButton {
            objectName: "btnSync"
            focusPolicy: Qt.TabFocus
            text: Localizer.text("Synchronise")
            iconName: "arrow-repeat"
            iconSize: 20
            ink: Theme.chromeText
            onClicked: root.page.synchronise()
        }
        FilterButton { filter: root.page.filter }
        Button {
            objectName: "btnAdd"
            focusPolicy: Qt.TabFocus
            Layout.leftMargin: Theme.spaceS
            Layout.preferredWidth: root.compact ? implicitHeight : implicitWidth
            horizontalPadding: root.compact ? 0 : Theme.spaceL
            text: root.compact ? "" : Localizer.text("Add")
            iconName: "plus-lg"
            fill: Theme.chromeAccent
            ink: Theme.chromeAccentText
            Accessible.name: Localizer.text("Add")
            onClicked: addMenu.open()

            Menu {
                id: addMenu
                x: parent.width - width
                closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

                MenuItem {
                    text: Localizer.text("AddAppointment")
                    iconName: "calendar-plus"
                    onTriggered: root.page.addAppointment()
                }
                MenuItem {
                    text: Localizer.text("AddTask")
                    iconName: "check2-circle"
                    onTriggered: root.page.addTask()
                }
            }
        }
    }
}
