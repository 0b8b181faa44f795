import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The repeat switch with the rule below it, or the rule in words where it cannot be changed.
Section {
    id: root

    required property AppointmentViewAppointment appointment
    readonly property AppointmentViewRecurrency recurrency: appointment.recurrency

    visible: appointment.permissions.isRecurrenceVisible || recurrency.summary !== ""
    iconName: "arrow-repeat"

    Switch {
        objectName: "chkRecurring"
        visible: root.appointment.permissions.isRecurrenceVisible
        enabled: root.appointment.permissions.isRecurrencyEnabled
        text: root.appointment.recurrenceDisabledText || Localizer.text("Repeat")
        checked: root.recurrency.isRecurrencyChecked
        onToggled: root.recurrency.isRecurrencyChecked = checked
    }
    Paragraph {
        Layout.minimumHeight: Theme.controlHeight
        visible: text !== ""
        text: root.recurrency.summary
        verticalAlignment: Text.AlignVCenter
    }
    RecurrencePattern {
        Layout.fillWidth: true
        visible: root.recurrency.isPatternVisible
        recurrency: root.recurrency
        compact: root.compact
    }
}
