import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// Everything of an appointment but its subject and its people, one section below the other.
ScrollColumn {
    id: root

    required property AppointmentEditor editor
    readonly property AppointmentViewAppointment appointment: editor.appointment

    verticalPadding: Theme.spaceL + Theme.spaceXs
    spacing: Theme.spaceL

    Notice {
        iconName: "exclamation-triangle-fill"
        tint: Theme.danger
        text: root.appointment.syncError
    }
    Notice {
        iconName: "lock"
        text: root.appointment.readOnlyReason
    }
    Notice {
        iconName: "arrow-repeat"
        text: root.appointment.permissions.isSeriesEnabled ? Localizer.text("OccurrenceNotice") : ""
    }
    AnswerSection { editor: root.editor }
    CalendarSection { appointment: root.appointment }
    TimeSection { appointment: root.appointment }
    RecurrenceSection { appointment: root.appointment }
    LocationSection { appointment: root.appointment; actions: root.editor.sideActions }
    MeetingLinkSection { address: root.appointment.meetingUrl; actions: root.editor.sideActions }
    Section {
        visible: root.appointment.permissions.isReminderVisible
        iconName: "bell"

        Choice {
            objectName: "cboReminder"
            Layout.fillWidth: true
            model: root.appointment.reminderOptions
            selected: root.appointment.reminderIndex
            displayText: selected === 0 ? Localizer.text("NoReminder") : Localizer.text("ReminderBefore", [currentText])
            readOnly: !root.appointment.permissions.isReminderEnabled
            Accessible.name: Localizer.text("Reminder")
            onActivated: index => root.appointment.reminderIndex = index
        }
    }
    Section {
        visible: root.appointment.permissions.isDescriptionVisible
        iconName: "text-left"

        TextArea {
            id: description

            objectName: "txtDescription"
            Layout.fillWidth: true
            Layout.minimumHeight: readOnly ? 0 : 104
            text: root.appointment.description
            placeholderText: Localizer.text("Description")
            readOnly: !root.appointment.permissions.isDescriptionEnabled
            onTextChanged: root.appointment.description = text
            onCursorRectangleChanged: if (activeFocus) Qt.callLater(root.reveal, caret) // qmllint disable type

            Binding { target: description.background; property: "visible"; value: !description.readOnly }
            // Keeps the line being typed in sight as the text grows.
            Item {
                id: caret

                y: description.cursorRectangle.y
                height: description.cursorRectangle.height + Theme.spaceL
            }
        }
    }
}
