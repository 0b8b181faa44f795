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

    ContactList {
        id: organizers

        title: Localizer.text("MeetingOrganizer")
        people: root.hasList ? root.viewModel.organizers : []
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
    ContactList {
        id: participants

        Layout.topMargin: Theme.spaceS
        title: Localizer.text("MeetingParticipants")
        people: root.hasList ? root.viewModel.participants : []
        onDeleteRequested: index => root.viewModel.removeParticipant(index)
    }
    EmptyState {
        Layout.topMargin: 2 * Theme.spaceXxl
        visible: organizers.people.length + participants.people.length === 0
        iconName: "people"
        text: root.viewModel.messageText || Localizer.text("NobodyInvited")
    }
}
