import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// Start, end and the whole-day switch.
Section {
    id: root

    required property AppointmentViewAppointment appointment
    readonly property AppointmentTimes times: appointment.times
    readonly property bool readOnly: !appointment.permissions.isStartEndDateTimeEnabled

    component Moment: RowLayout {
        id: moment

        required property string label
        required property DateField date
        required property TimeField time
        required property bool readOnly
        required property bool isWholeDay
        required property bool compact

        spacing: Theme.spaceS

        Label {
            Layout.preferredWidth: 48
            visible: !moment.compact
            text: moment.label
            color: Theme.textSecondary
        }
        DatePickerTextBox {
            objectName: moment.objectName + "Date"
            Layout.fillWidth: true
            header: moment.label
            field: moment.date
            readOnly: moment.readOnly
        }
        QuiloTimePicker {
            objectName: moment.objectName + "Time"
            visible: !moment.isWholeDay
            header: moment.label
            field: moment.time
            readOnly: moment.readOnly
        }
    }

    visible: appointment.permissions.isStartEndDateTimeVisible
    iconName: "clock"

    Moment {
        objectName: "start"
        label: Localizer.text("Starts")
        date: root.times.startDate
        time: root.times.startTime
        compact: root.compact
        readOnly: root.readOnly
        isWholeDay: root.times.isWholeDay
    }
    Moment {
        objectName: "end"
        label: Localizer.text("txtRecurrencePatternEnds.Text")
        date: root.times.endDate
        time: root.times.endTime
        compact: root.compact
        readOnly: root.readOnly
        isWholeDay: root.times.isWholeDay
    }
    Switch {
        objectName: "chkWholeDay"
        visible: root.appointment.permissions.isWholeDayEnabled
        text: Localizer.text("WholeDayRow")
        checked: root.times.isWholeDay
        onToggled: root.times.isWholeDay = checked
    }
}
