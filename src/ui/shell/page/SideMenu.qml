pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell

/// The views, the overlays and the rarer commands.
Item {
    id: root

    required property MainPage page
    property bool compact: false

    component CommandButton: SideMenuButton {
        compact: root.compact
    }
    component ContentButton: CommandButton {
        required property int content

        current: root.page.views.current === content
        onClicked: root.page.views.show(content)
    }

    implicitWidth: compact ? 56 : 196

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spaceS; topMargin: Theme.spaceXs }
        spacing: 2

        ContentButton {
            objectName: "btnDay"
            content: ViewSwitcher.Day
            text: Localizer.text("btnDay.Label")
            iconName: "calendar-event"
        }
        ContentButton {
            objectName: "btnWeek"
            content: ViewSwitcher.Week
            text: Localizer.text("btnWeek.Label")
            iconName: "calendar-week"
        }
        ContentButton {
            objectName: "btnMonth"
            content: ViewSwitcher.Month
            text: Localizer.text("btnMonth.Label")
            iconName: "calendar3"
        }
        ContentButton {
            objectName: "btnYear"
            content: ViewSwitcher.Year
            text: Localizer.text("btnYear.Label")
            iconName: "grid-3x3-gap"
        }
        ContentButton {
            objectName: "btnList"
            content: ViewSwitcher.List
            text: Localizer.text("btnList.Label")
            iconName: "list-ul"
        }
        Divider {
            Layout.margins: Theme.spaceS
            color: Qt.alpha(Theme.chromeText, 0.12)
        }
        ContentButton {
            objectName: "btnSearch"
            content: ViewSwitcher.Search
            text: Localizer.text("btnSearch.Label")
            iconName: "search"
        }
        ContentButton {
            objectName: "btnInvites"
            content: ViewSwitcher.Invitations
            text: Localizer.text("btnInvites.Label")
            iconName: "envelope"
            badge: root.page.menuBadge.invitesUnansweredCount
        }
        CommandButton {
            objectName: "btnTasks"
            text: Localizer.text("Tasks")
            iconName: "check2-circle"
            onClicked: root.page.openTasks()
        }
        Item { Layout.fillHeight: true }
        CommandButton {
            objectName: "btnPrint"
            text: Localizer.text("btnPrint.Label")
            iconName: "printer"
            onClicked: root.page.showPrintDialog()
        }
        CommandButton {
            objectName: "btnSettings"
            text: Localizer.text("btnSettings.Label")
            iconName: "gear"
            onClicked: root.page.showSettings()
        }
    }
}
