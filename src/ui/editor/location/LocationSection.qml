import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The location, with a button that opens it as a web address or offers the ways to get there.
Section {
    id: root

    required property AppointmentViewAppointment appointment
    required property SideActions actions
    readonly property string location: appointment.location
    readonly property bool isWebAddress: actions.isWebAddress(location)

    visible: appointment.permissions.isLocationVisible
    iconName: "geo-alt"

    RowLayout {
        spacing: Theme.spaceS

        AutoSuggestBox {
            objectName: "txtLocation"
            Layout.fillWidth: true
            text: root.location
            placeholderText: Localizer.text("Location")
            suggestions: root.appointment.locationSuggestions
            readOnly: !root.appointment.permissions.isLocationEnabled
            onTextEdited: { root.appointment.location = text; root.appointment.suggestLocations() }
            onChosen: (index, text) => root.appointment.location = text
        }
        IconButton {
            objectName: "btnlocation"
            visible: root.location.trim() !== ""
            text: Localizer.text(root.isWebAddress ? "OpenLocationLink" : "ShowLocation")
            iconName: root.isWebAddress ? "box-arrow-up-right" : "map"
            fill: Theme.hover
            onClicked: root.isWebAddress ? root.actions.openWebAddress(root.location) : locationFlyout.open()

            Menu {
                id: locationFlyout

                MenuItem {
                    text: Localizer.text("CommandNavigate")
                    iconName: "cursor"
                    onTriggered: root.actions.navigate(root.location)
                }
                MenuItem {
                    text: Localizer.text("CommandRoute")
                    iconName: "signpost-split"
                    onTriggered: root.actions.route(root.location)
                }
                MenuItem {
                    text: Localizer.text("CommandLocate")
                    iconName: "pin-map"
                    onTriggered: root.actions.locate(root.location)
                }
            }
        }
    }
}
