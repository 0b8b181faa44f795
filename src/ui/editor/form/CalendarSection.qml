pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The appointment's calendar and its own colour.
Section {
    id: root

    required property AppointmentViewAppointment appointment

    iconName: "calendar3"

    RowLayout {
        spacing: Theme.spaceS

        Choice {
            objectName: "lstCalendars"
            Layout.fillWidth: true
            model: root.appointment.calendars
            swatches: root.appointment.calendarColors
            selected: root.appointment.calendarIndex
            displayText: selected < 0 ? Localizer.text("ChooseCalendar") : currentText
            readOnly: !root.appointment.permissions.isCalendarEnabled
            Accessible.name: Localizer.text("AppointmentCalendar")
            onActivated: index => root.appointment.calendarIndex = index
        }
        IconButton {
            objectName: "btnSelectColor"
            visible: root.appointment.permissions.isCategoryColorVisible
            text: Localizer.text("AppointmentColor")
            iconName: "palette"
            fill: Theme.hover
            onClicked: flyout.open()

            Flyout {
                id: flyout

                function focusColor(index: int) {
                    swatches.itemAt(index)?.forceActiveFocus(Qt.TabFocusReason)
                }

                padding: Theme.spaceM
                onOpened: swatches.itemAt(root.appointment.colorIndex).forceActiveFocus()

                contentItem: Grid {
                    columns: 4
                    spacing: Theme.spaceS

                    Repeater {
                        id: swatches

                        model: root.appointment.colors.length

                        IconButton {
                            required property int index

                            objectName: index === 0 ? "btnNoColor" : "btnColor" + (100 + index)
                            radius: width / 2
                            text: root.appointment.colorNames[index]
                            iconName: index === root.appointment.colorIndex ? "check-lg" : index === 0 ? "calendar3" : ""
                            fill: root.appointment.colors[index]
                            ink: Theme.textOn(fill)
                            Keys.onLeftPressed: flyout.focusColor(index - 1)
                            Keys.onRightPressed: flyout.focusColor(index + 1)
                            Keys.onUpPressed: flyout.focusColor(index - 4)
                            Keys.onDownPressed: flyout.focusColor(index + 4)
                            onClicked: { root.appointment.colorIndex = index; flyout.close() }
                        }
                    }
                }
            }
        }
    }
}
