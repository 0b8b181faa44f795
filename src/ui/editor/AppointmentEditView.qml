import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The editor's panel: a header in the appointment's colour, the details or the people, and Save.
SidePanel {
    id: root

    required property AppointmentEditControl viewModel
    readonly property AppointmentEditor editor: viewModel.editor
    readonly property AppointmentViewAppointment appointment: editor.appointment
    readonly property real inset: narrow ? Theme.spaceL : Theme.spaceXl

    function begin() {
        header.currentPage = 0
        details.contentY = 0
        if (appointment.subjectWithoutEmoji === "" && appointment.permissions.isSubjectEnabled)
            header.focusSubject()
        else
            header.forceActiveFocus()
    }

    panelWidth: 610
    onDismissRequested: editor.back()
    onAboutToShow: begin()
    onAppointmentChanged: if (visible) begin()

    FocusScope {
        objectName: "appointmentEditor"
        anchors.fill: parent
        focus: true
        enabled: !root.editor.isStoring
        Accessible.role: Accessible.Dialog
        Accessible.name: Localizer.text("AppointmentEditor")
        // As in any form, Enter saves unless the focused control has a use for it.
        Keys.onReturnPressed: root.editor.save()
        Keys.onEnterPressed: root.editor.save()
        Keys.onPressed: event => {
            event.accepted = event.matches(StandardKey.Save)
            if (event.accepted)
                root.editor.save()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            EditorHeader {
                id: header

                Layout.fillWidth: true
                editor: root.editor
                inset: root.inset
            }
            DetailsPage {
                id: details

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: header.currentPage === 0
                editor: root.editor
                horizontalPadding: root.inset
            }
            AppointmentMeetingControl {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: header.currentPage === 1
                viewModel: root.appointment.meetingDetails
                horizontalPadding: root.inset
            }
            Divider { visible: footer.visible }
            EditorFooter {
                id: footer

                Layout.margins: Theme.spaceM
                Layout.leftMargin: root.inset
                Layout.rightMargin: root.inset
                editor: root.editor
            }
        }
    }
}
