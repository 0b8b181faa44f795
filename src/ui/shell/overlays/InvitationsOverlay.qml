pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell
import Quillon.ViewModels

OverlayPage {
    id: root

    required property InvitationsView viewModel
    readonly property InvitationsViewModel lists: viewModel.lists
    property bool showsDeclined: false
    property real keptPosition: 0

    title: Localizer.text("btnInvites.Label")
    onBackRequested: viewModel.closeRequested()
    onVisibleChanged: showsDeclined = false

    // Answering an invitation replaces the list, which must not send the user back to its top.
    Connections {
        target: root.lists
        function onAboutToChange() { root.keptPosition = list.contentY - list.originY }
        function onChanged() { list.scrollTo(root.keptPosition) }
    }
    SegmentedControl {
        Layout.fillWidth: root.width < 480
        labels: [root.lists.headerTextNew, root.lists.headerTextDeclined]
        currentIndex: root.showsDeclined ? 1 : 0
        onActivated: index => root.showsDeclined = index === 1
    }
    OverlayList {
        id: list
        objectName: "invitationList"

        function scrollTo(position: real) {
            forceLayout()
            contentY = originY + Math.max(0, Math.min(position, contentHeight + bottomMargin - height))
        }

        spacing: Theme.spaceM
        model: root.showsDeclined ? root.lists.declinedInvitations : root.lists.newInvitations
        emptyIcon: "envelope-open"
        emptyText: !root.lists.isLoaded || count > 0 ? ""
                 : Localizer.text(root.showsDeclined ? "NoDeclinedInvitations" : "NoNewInvitations")

        delegate: InvitationCard {
            width: list.rowWidth
            viewModel: root.viewModel
        }
    }
}
