pragma ComponentBehavior: Bound

import QtQuick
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
    Shortcut { sequence: "Ctrl+Q"; onActivated: root.close() }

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
    }
    FocusScope {
        id: stage
        anchors.fill: backdrop
        focus: true

        Repeater {
            model: ViewSwitcher.ContentCount

            ViewLoader {
                required property int index

                anchors.fill: parent
                viewSlot: root.page.views.slotOf(index)
                visible: root.page.views.current === index
                focus: root.page.views.current === index
            }
        }
        Card {
            objectName: "accountHint"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceL, 440)
            height: hint.implicitHeight + 2 * Theme.spaceXl
            visible: root.page.needsAccount

            EmptyState {
                id: hint

                anchors { fill: parent; margins: Theme.spaceXl }
                iconName: "calendar-plus"
                text: Localizer.text("NoAccountsHint")
                actionText: Localizer.text("AddAccount.Content")
                onActionClicked: root.page.addAccount()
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
