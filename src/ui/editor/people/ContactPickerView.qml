pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// Shows a `ContactPicker`.
CustomDialogBaseControl {
    id: root

    required property ContactPicker viewModel

    title: Localizer.text("PickContacts")
    dialogSize: CustomDialogBaseControl.Large
    preferredWidth: 460
    onOpened: search.forceActiveFocus()

    banner: TextField {
        id: search

        Layout.fillWidth: true
        placeholderText: Localizer.text("SearchContacts")
        iconName: "search"
        onTextEdited: root.viewModel.search(text)
        Keys.onEscapePressed: root.close()
    }
    buttons: [
        Button {
            text: Localizer.text("Cancel")
            onClicked: root.close()
        },
        Button {
            objectName: "btnAddContacts"
            text: Localizer.text("Add")
            primary: true
            enabled: root.viewModel.tickedAddresses.length > 0
            onClicked: root.viewModel.accept()
        }
    ]

    ListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.viewModel.contacts.entries
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: ListRow {
            id: row

            required property int index
            required property var modelData
            readonly property bool ticked: root.viewModel.tickedAddresses.includes(modelData.detail)

            width: list.width
            text: modelData.text
            description: modelData.detail
            Accessible.role: Accessible.CheckBox
            Accessible.checked: ticked
            onClicked: root.viewModel.toggle(index)

            leading: Icon {
                name: row.ticked ? "check-square-fill" : "square"
                size: Theme.iconSizeLarge
                color: row.ticked ? Theme.accent : Theme.fieldBorder
            }
        }

        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: list.count === 0 && !root.viewModel.contacts.isSearching
            iconName: "person-lines-fill"
            text: Localizer.text("NoContactsFound")
        }
    }
}
