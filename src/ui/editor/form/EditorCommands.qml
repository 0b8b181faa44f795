import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The row of Back and of the commands that the appointment allows.
RowLayout {
    id: root

    required property AppointmentEditor editor
    required property color ink
    readonly property AppointmentViewAppointment appointment: editor.appointment

    spacing: Theme.spaceXs

    IconButton {
        objectName: "btnBack"
        text: Localizer.text("Back")
        iconName: "arrow-left"
        iconSize: Theme.iconSizeLarge
        ink: root.ink
        onClicked: root.editor.back()
    }
    Item { Layout.fillWidth: true }
    IconButton {
        objectName: "btnDebug"
        visible: root.appointment.permissions.isDebugVisible
        text: Localizer.text("MailDebugData")
        iconName: "bug"
        ink: root.ink
        onClicked: root.editor.mailDebugData()
    }
    IconButton {
        objectName: "btnShare"
        text: Localizer.text("ShareAppointment")
        iconName: "share"
        ink: root.ink
        onClicked: root.editor.share()
    }
    IconButton {
        objectName: "btnCopy"
        visible: root.appointment.permissions.isCopyEnabled
        text: Localizer.text("CopyAppointment")
        iconName: "files"
        ink: root.ink
        onClicked: root.editor.openCopy()
    }
    IconButton {
        objectName: "btnSeries"
        visible: root.appointment.permissions.isSeriesEnabled
        text: Localizer.text("Series")
        iconName: "arrow-repeat"
        iconSize: Theme.iconSizeLarge
        ink: root.ink
        onClicked: root.appointment.permissions.isSaveEnabled ? seriesMenu.open() : root.editor.openSeries()

        Menu {
            id: seriesMenu

            MenuItem {
                text: Localizer.text("CommandChangeSeries")
                onTriggered: root.editor.openSeries()
            }
        }
    }
    IconButton {
        objectName: "btnDelete"
        visible: root.appointment.permissions.isDeleteEnabled
        text: Localizer.text("dlgDeleteAppointment.Title")
        iconName: "trash3"
        ink: root.ink
        onClicked: root.appointment.permissions.isSeriesEnabled ? deleteMenu.open() : root.editor.deleteAppointment()

        Menu {
            id: deleteMenu

            MenuItem {
                text: Localizer.text("CommandDeleteOccurrence")
                onTriggered: root.editor.deleteAppointment(AppointmentEditor.Occurrence)
            }
            MenuItem {
                text: Localizer.text("CommandDeleteSeries")
                onTriggered: root.editor.deleteAppointment(AppointmentEditor.Series)
            }
            MenuItem {
                text: Localizer.text("CommandDeleteSeriesFromThisInstance")
                onTriggered: root.editor.deleteAppointment(AppointmentEditor.SeriesFromThisInstance)
            }
        }
    }
}
