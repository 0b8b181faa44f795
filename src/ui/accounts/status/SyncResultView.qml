pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Accounts

CustomDialogBaseControl {
    id: root

    required property SyncResultDialog viewModel

    title: Localizer.text("SyncResultDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape

    buttons: Button {
        text: Localizer.text("btnClose.Content")
        focus: true
        onClicked: root.close()
    }

    RowLayout {
        spacing: Theme.spaceS
        Accessible.role: Accessible.Grouping
        Accessible.name: Localizer.text("txtSyncResultCode.Text")

        Icon {
            name: root.viewModel.succeeded ? "check-circle-fill" : "exclamation-triangle-fill"
            color: root.viewModel.succeeded ? Theme.success : Theme.warning
        }
        Paragraph {
            text: root.viewModel.resultText
            font.weight: Font.Medium
            lineHeight: 1
        }
    }
    Caption {
        Layout.topMargin: Theme.spaceXs
        text: Localizer.text("txtSummary.Text")
    }
    RowLayout {
        spacing: Theme.spaceS

        CountTile { count: root.viewModel.added; label: Localizer.text("txtItemsAddedCount.Text") }
        CountTile { count: root.viewModel.updated; label: Localizer.text("txtItemsUpdatedCount.Text") }
        CountTile { count: root.viewModel.deleted; label: Localizer.text("txtItemsDeletedCount.Text") }
    }
    Caption {
        Layout.topMargin: Theme.spaceXs
        visible: errors.count > 0
        text: root.viewModel.errorsTitle
    }
    // A list of its own, as a damaged feed can bring thousands of errors.
    ListView {
        id: errors
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 280)
        visible: count > 0
        model: root.viewModel.errors
        spacing: Theme.spaceXs
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: ListRow {
            required property int index
            required property var modelData

            objectName: "btnViewDetails"
            width: errors.width
            fill: Qt.alpha(Theme.text, 0.04)
            text: modelData.message
            description: modelData.step
            leadsOn: true
            onClicked: root.viewModel.viewDetails(index)
        }
    }
}
