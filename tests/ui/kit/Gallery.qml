import QtQuick
import QtQuick.Layouts
import Fennick

/// Every control of the kit once.
CustomDialogBaseControl {
    required property QtObject viewModel

    title: "Controls"
    backButtonVisible: true
    dialogSize: CustomDialogBaseControl.Large
    banner: SegmentedControl { labels: ["Details", "People (3)"] }
    buttons: [
        Button { text: "Delete"; destructive: true; flat: true; iconName: "trash" },
        Button { text: "Cancel" },
        Button { text: "Save"; primary: true }
    ]

    Paragraph { text: "<b>Markup</b> stays as it is." }
    Caption { text: "Address" }
    AddTextBox {
        objectName: "address"
        Layout.fillWidth: true
        iconName: "search"
        placeholderText: "Type an address"
        onAdd: { added.text += text + ";"; clear() }
    }
    Label { id: added }
    ComboBox {
        objectName: "calendar"
        Layout.fillWidth: true
        model: ["Home", "Work", "Holidays"]
        swatches: ["#2f8a5b", "#2775ec", "#d2691a"]
    }
    Switch { text: "All day"; checked: true }
    RowLayout {
        spacing: Theme.spaceL

        CheckBox { text: "Ticked"; checked: true }
        RadioButton { text: "Chosen"; checked: true }
        LinkButton { text: "Link" }
        BusyIndicator {}
        IconButton {
            iconName: "envelope"
            text: "Mail"
            badge: 100
            onClicked: menu.open()

            Menu {
                id: menu
                MenuItem { text: "Reply"; iconName: "reply" }
            }
        }
        HelpButton { helpText: "This explains it." }
    }
    Divider {}
    AccountInfoControl { accountType: 12; accountCaption: "Family"; accountText: "sam@example.org" }
    ListRow { text: "Reminders"; description: "15 minutes before"; iconName: "bell"; leadsOn: true }
    TextArea { Layout.fillWidth: true; placeholderText: "Notes" }
    AdaptiveGrid { EmptyState { iconName: "inbox"; text: "Nothing here" } }
}
