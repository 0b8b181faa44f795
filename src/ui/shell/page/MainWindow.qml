pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell

/// The application's window: the top bar, the menu, and the current view on its backdrop.
AppWindow {
    id: root

    required property MainPage page

    title: "Quillon"
    onWidthChanged: page.windowWidthChanged(width)
    onClosing: close => close.accepted = page.mayCloseWindow()
    Component.onCompleted: page.windowWidthChanged(width)

    Connections {
        target: root.page
        function onCloseWindowRequested() { root.close() }
        function onViewFocusRequested() { stage.forceActiveFocus() }
    }
    Connections {
        target: root.page.views
        // Not by force: narrowing the window changes the view, perhaps behind a dialog that is being typed in.
        function onCurrentChanged() { stage.focus = true }
        function onEntranceRequested() { entrance.restart() }
    }

    Shortcut { sequence: "Ctrl+N"; onActivated: root.page.addAppointment() }
    Shortcut { sequence: "Ctrl+F"; onActivated: root.page.views.show(ViewSwitcher.Search) }
    Shortcut { sequence: "Ctrl+P"; onActivated: root.page.showPrintDialog() }
    Shortcut { sequence: "F5"; onActivated: root.page.synchronise() }
    Shortcut { sequence: "Ctrl+T"; onActivated: root.page.goToToday() }
    // Through the editor and the dialogs as well, which keep the window's other shortcuts from the calendar; closing
    // asks about what the editor holds.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: if (root.active) root.close()
    }

    // The top bar and the menu lie on the translucent chrome, over the background.
    Rectangle {
        objectName: "chrome"
        anchors.fill: parent
        color: Theme.chrome
    }
    TopBar {
        id: topBar
        width: parent.width
        page: root.page
        compact: root.narrow
    }
    SideMenu {
        id: sideMenu
        anchors { top: topBar.bottom; bottom: parent.bottom }
        visible: root.page.menuBadge.hamburgerMenuVisibility
        page: root.page
        compact: root.width < 1100
    }
    Backdrop {
        id: backdrop
        anchors { fill: parent; topMargin: topBar.height; leftMargin: sideMenu.visible ? sideMenu.width : 0 }
        cornerRadius: sideMenu.visible ? Theme.radiusXl : 0
        titlesTop: accountHint.visible ? accountHint.y + accountHint.height : 0
        // Every view but the list has its titles and buttons at its top.
        titlesHeight: root.page.views.current === ViewSwitcher.List ? 0 : Theme.titlesHeight
    }
    FocusScope {
        id: stage
        anchors.fill: backdrop
        focus: true

        Repeater {
            model: ViewSwitcher.ContentCount

            ViewLoader {
                required property int index

                anchors { fill: parent; topMargin: accountHint.visible ? accountHint.y + accountHint.height : 0 }
                viewSlot: root.page.views.slotOf(index)
                visible: root.page.views.current === index
                focus: root.page.views.current === index
            }
        }
        // A band above the view rather than a card over it, so that it covers none of the view's controls.
        Card {
            id: accountHint

            readonly property bool narrow: width < 520

            objectName: "accountHint"
            anchors {
                left: parent.left; right: parent.right; top: parent.top
                leftMargin: root.narrow ? Theme.spaceS : Theme.spaceL; rightMargin: anchors.leftMargin
                topMargin: Theme.spaceS
            }
            height: hint.implicitHeight + 2 * Theme.spaceM
            visible: root.page.needsAccount
            elevation: 2

            GridLayout {
                id: hint

                anchors { fill: parent; margins: Theme.spaceM }
                columns: accountHint.narrow ? 2 : 3
                columnSpacing: Theme.spaceM
                rowSpacing: Theme.spaceS

                Icon {
                    Layout.alignment: accountHint.narrow ? Qt.AlignTop : Qt.AlignVCenter
                    Layout.topMargin: accountHint.narrow ? 2 : 0
                    name: "calendar-plus"
                    size: Theme.iconSizeLarge
                    color: Theme.textSecondary
                }
                Paragraph {
                    Layout.alignment: Qt.AlignVCenter
                    text: Localizer.text("NoAccountsHint")
                }
                Button {
                    Layout.columnSpan: accountHint.narrow ? 2 : 1
                    Layout.alignment: accountHint.narrow ? Qt.AlignRight : Qt.AlignVCenter
                    text: Localizer.text("AddAccount.Content")
                    primary: true
                    onClicked: root.page.addAccount()
                }
            }
        }
        NumberAnimation {
            id: entrance
            target: stage
            property: "opacity"
            from: 0.3
            to: 1
            duration: Theme.duration
        }
    }
}
