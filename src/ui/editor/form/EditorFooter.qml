import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// Save, beside what still has to be sent of an earlier change.
RowLayout {
    id: root

    required property AppointmentEditor editor
    readonly property AppointmentViewAppointment appointment: editor.appointment

    visible: appointment.permissions.isSaveEnabled || appointment.syncOperation !== ""
    spacing: Theme.spaceS

    Icon {
        visible: root.appointment.syncOperation !== ""
        name: "cloud-arrow-up"
        color: Theme.textSecondary
    }
    Caption {
        text: root.appointment.syncOperation
        font.weight: Font.Normal
    }
    Button {
        objectName: "btnSave"
        implicitWidth: 104
        visible: root.appointment.permissions.isSaveEnabled
        text: Localizer.text("Save")
        primary: true
        fill: root.appointment.background
        ink: Theme.textOn(fill)
        onClicked: root.editor.save()
    }
}
