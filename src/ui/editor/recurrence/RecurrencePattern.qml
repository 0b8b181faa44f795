pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The controls of a rule, which read as a sentence: every, on, of, ends.
ColumnLayout {
    id: root

    required property AppointmentViewRecurrency recurrency
    required property bool compact
    readonly property int unit: recurrency.timeSpanIndex
    readonly property var days: recurrency.dayCheckBoxes

    spacing: Theme.spaceS

    PatternRow {
        compact: root.compact
        label: Localizer.text("txtRecurrencePatternEvery.Text")

        NumberBox {
            objectName: "txtboxRecurrencePatternEvery"
            value: root.recurrency.timeSpanNumber
            Accessible.name: Localizer.text("txtRecurrencePatternEvery.Text")
            onTextEdited: root.recurrency.timeSpanNumber = text
        }
        Choice {
            objectName: "cboTimeSpan"
            Layout.fillWidth: true
            model: root.recurrency.timeSpans
            selected: root.unit
            onActivated: index => root.recurrency.timeSpanIndex = index
        }
    }
    PatternRow {
        visible: root.unit === AppointmentViewRecurrency.InWeeks
        compact: root.compact
        label: Localizer.text("txtRecurrencePatternOn.Text")

        RowLayout {
            spacing: Theme.spaceXs

            Repeater {
                model: 7

                PickerCell {
                    required property int index

                    objectName: "chk" + root.days[index].name
                    Layout.fillWidth: true
                    implicitHeight: Theme.controlHeight
                    text: root.days[index].label
                    selected: root.days[index].isChecked
                    restingFill: Theme.hover
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: root.days[index].name
                    onClicked: root.recurrency.toggleDay(index)
                }
            }
        }
    }
    PatternRow {
        visible: root.unit >= AppointmentViewRecurrency.InMonths
        compact: root.compact
        label: Localizer.text("txtRecurrencePatternOnThe.Text")

        Choice {
            objectName: "cboOrdinalDay"
            implicitWidth: 80
            model: root.recurrency.ordinalDays
            selected: root.recurrency.ordinalDayIndex
            onActivated: index => root.recurrency.ordinalDayIndex = index
        }
        Choice {
            objectName: "cboDayOfMonth"
            Layout.fillWidth: true
            model: root.recurrency.daysOfMonth
            selected: root.recurrency.dayOfMonthIndex
            onActivated: index => root.recurrency.dayOfMonthIndex = index
        }
        Label {
            visible: root.unit === AppointmentViewRecurrency.InMonths && !root.compact
            text: Localizer.text("txtRecurrencePatternOfTheMonth.Text")
            color: Theme.textSecondary
        }
    }
    PatternRow {
        visible: root.unit === AppointmentViewRecurrency.InYears
        compact: root.compact
        label: Localizer.text("txtRecurrencePatternOf.Text")

        Choice {
            objectName: "cboMonth"
            Layout.fillWidth: true
            model: root.recurrency.months
            selected: root.recurrency.monthIndex
            onActivated: index => root.recurrency.monthIndex = index
        }
    }
    PatternRow {
        compact: root.compact
        label: Localizer.text("txtRecurrencePatternEnds.Text")

        Choice {
            objectName: "cboRecurrencyEnd"
            Layout.fillWidth: selected !== AppointmentViewRecurrency.OnDate
            implicitWidth: 80
            model: root.recurrency.ends
            selected: root.recurrency.endIndex
            onActivated: index => root.recurrency.endIndex = index
        }
        NumberBox {
            id: count

            objectName: "txtboxRecurrencePatternEnds"
            visible: root.recurrency.endIndex === AppointmentViewRecurrency.AfterXInstances
            value: root.recurrency.numberOfRepititions
            Accessible.name: Localizer.text("txtRecurrencePatternInstances.Text")
            onTextEdited: root.recurrency.numberOfRepititions = text
        }
        Label {
            visible: count.visible
            text: Localizer.text("txtRecurrencePatternInstances.Text")
            color: Theme.textSecondary
        }
        DatePickerTextBox {
            objectName: "dprRecurrenceEnd"
            Layout.fillWidth: true
            visible: root.recurrency.endIndex === AppointmentViewRecurrency.OnDate
            header: Localizer.text("txtRecurrencePatternEnds.Text")
            field: root.recurrency.endDate
        }
    }
}
