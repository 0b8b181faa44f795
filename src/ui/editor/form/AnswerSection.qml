pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The three answers to an invitation, with the one given so far filled in.
RowLayout {
    id: root

    required property AppointmentEditor editor

    visible: editor.appointment.permissions.isMeetingResponseVisible
    spacing: Theme.spaceS

    Repeater {
        model: [
            { answer: AppointmentViewAppointment.Accept, name: "Accept", icon: "check-lg" },
            { answer: AppointmentViewAppointment.Tentative, name: "Tentative", icon: "question-lg" },
            { answer: AppointmentViewAppointment.Decline, name: "Decline", icon: "x-lg" }
        ]

        Button {
            required property var modelData

            objectName: "btn" + modelData.name
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            horizontalPadding: Theme.spaceS
            text: Localizer.text(modelData.name)
            iconName: modelData.icon
            primary: root.editor.appointment.answer === modelData.answer
            Accessible.checked: primary
            onClicked: root.editor.respond(modelData.answer)
        }
    }
}
