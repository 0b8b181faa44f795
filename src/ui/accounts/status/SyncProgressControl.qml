import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

/// Shows a `SyncProgress` at the right end of the room it is given; where that is little, as an icon alone.
Item {
    id: root

    required property SyncProgress progress
    readonly property color ink: progress.hasErrors ? Theme.chromeText : Theme.chromeTextSecondary
    /// 0 is out of sight, 1 in place.
    property real presence: progress.isShown ? 1 : 0

    Behavior on presence { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutCubic } }

    ClickArea {
        id: button
        objectName: "btnSyncStatus"
        x: root.width - width
        y: Math.round((root.height - height) / 2 - (1 - root.presence) * Theme.spaceM)
        implicitHeight: Theme.controlHeight
        horizontalPadding: Theme.spaceS + 2
        visible: root.presence > 0
        opacity: root.presence
        enabled: !root.progress.isSyncing
        text: root.progress.statusText
        ink: root.ink
        onClicked: root.progress.showResults()

        contentItem: RowLayout {
            spacing: Theme.spaceS

            BusyIndicator {
                visible: root.progress.isSyncing
                size: Theme.iconSize
                color: root.ink
            }
            Icon {
                visible: !root.progress.isSyncing
                name: root.progress.hasErrors ? "exclamation-triangle-fill" : "check2"
                color: root.ink
            }
            Label {
                id: label
                visible: implicitWidth + 2 * Theme.spaceXxl < root.width
                text: button.text
                color: root.ink
                font.pixelSize: Theme.fontCaption
            }
        }

        ToolTip {
            visible: button.hovered && !label.visible
            text: button.text
        }
    }
}
