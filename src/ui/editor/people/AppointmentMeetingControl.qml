pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The people page: the organiser, the search for people to invite, and those invited.
ScrollColumn {
    id: root

    required property AppointmentViewMeetingControlVM viewModel
    readonly property bool hasList: viewModel.messageText === ""

    verticalPadding: Theme.spaceL + Theme.spaceXs

    Caption {
        visible: root.hasList && organizers.count > 0
        text: Localizer.text("MeetingOrganizer")
    }
    Repeater {
        id: organizers

        model: root.hasList ? root.viewModel.organizers : []

        ContactControl {}
    }
    RowLayout {
        visible: root.viewModel.canAdd
        spacing: Theme.spaceS

        AutoSuggestBox {
            objectName: "boxSuggestions"
            Layout.fillWidth: true
            text: root.viewModel.searchText
            placeholderText: Localizer.text("InvitePlaceholder")
            iconName: "person-plus"
            suggestions: root.viewModel.suggestions
            isSearch: true
            inputMethodHints: Qt.ImhEmailCharactersOnly
            onTextEdited: root.viewModel.searchText = text
            onChosen: index => root.viewModel.chooseSuggestion(index)
            // With the list closed, too, Enter adds rather than saves.
            Keys.onReturnPressed: event => {
                event.accepted = entries.length === 0
                if (event.accepted && text.trim() !== "")
                    root.viewModel.chooseSuggestion(0)
            }
        }
        IconButton {
            objectName: "btnPickContacts"
            text: Localizer.text("PickContacts")
            iconName: "person-lines-fill"
            fill: Theme.hover
            onClicked: root.viewModel.pickContacts()
        }
    }
    Caption {
        Layout.topMargin: Theme.spaceS
        visible: root.hasList && participants.count > 0
        text: Localizer.text("MeetingParticipants")
    }
    Repeater {
        id: participants

        model: root.hasList ? root.viewModel.participants : []

        ContactControl { onDeleteRequested: index => root.viewModel.removeParticipant(index) }
    }
    EmptyState {
        Layout.topMargin: 2 * Theme.spaceXxl
        visible: organizers.count + participants.count === 0
        iconName: "people"
        text: root.viewModel.messageText || Localizer.text("NobodyInvited")
    }
}
