pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell

/// Opens the list of calendars to tick; while any of them is hidden, it shows a full funnel in the selection colour on
/// the title colour.
IconButton {
    id: root

    required property CategoryFilter filter

    objectName: "btnFilter"
    focusPolicy: Qt.TabFocus
    text: Localizer.text("FilterCalendars")
    checked: filter.isActive
    checkable: false
    iconName: filter.isActive ? "funnel-fill" : "funnel"
    iconSize: Theme.iconSizeLarge
    fill: filter.isActive ? Theme.headerTextChosen : "transparent"
    ink: filter.isActive ? Theme.selection : Theme.chromeText
    onClicked: filter.load()

    Connections {
        target: root.filter
        function onLoaded() { flyout.open() }
    }
    Flyout {
        id: flyout
        padding: 0
        contentWidth: 280
        contentHeight: Math.min(contentItem.implicitHeight, windowSize.height - 80)

        contentItem: ScrollColumn {
            horizontalPadding: Theme.spaceL
            verticalPadding: Theme.spaceM
            spacing: 2

            Caption {
                Layout.topMargin: Theme.spaceXs
                Layout.bottomMargin: Theme.spaceXs
                text: Localizer.text(root.filter.rows.length > 0 ? "FilterHeading" : "FilterEmpty")
            }
            Repeater {
                model: root.filter.rows

                CheckBox {
                    required property var modelData

                    Layout.fillWidth: true
                    text: modelData.names
                    tint: modelData.color
                    checked: modelData.isChecked
                    onToggled: root.filter.setChecked(modelData.categoryId, checked)
                }
            }
        }
    }
}
