pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick

/// The month calendar of a `DatePickerTextBox`. The arrow keys move by days, Page Up and Page Down
/// by months (with Shift by years), Home goes to today, and Enter picks.
Flyout {
    id: root

    required property DateField field
    readonly property var days: field.days
    property bool usesKeyboard: false

    function handleKey(event: KeyEvent) {
        const months = event.modifiers & Qt.ShiftModifier ? 12 : 1
        switch (event.key) {
        case Qt.Key_Left: field.moveByDays(-1); break
        case Qt.Key_Right: field.moveByDays(1); break
        case Qt.Key_Up: field.moveByDays(-7); break
        case Qt.Key_Down: field.moveByDays(7); break
        case Qt.Key_PageUp: field.moveByMonths(-months); break
        case Qt.Key_PageDown: field.moveByMonths(months); break
        case Qt.Key_Home: field.moveToToday(); break
        case Qt.Key_Return: case Qt.Key_Enter: case Qt.Key_Space: field.pickCursor(); close(); break
        default: return
        }
        usesKeyboard = true
        event.accepted = true
    }

    component Step: IconButton {
        implicitWidth: 28
        iconSize: 14
        focusPolicy: Qt.NoFocus
        autoRepeat: true
    }

    padding: Theme.spaceM
    onAboutToShow: usesKeyboard = false

    contentItem: ColumnLayout {
        spacing: Theme.spaceXs
        focus: true
        Keys.onPressed: event => root.handleKey(event)

        RowLayout {
            spacing: 0

            Step {
                text: Localizer.text("PreviousYear")
                iconName: "chevron-double-left"
                enabled: root.field.canGoBack
                onClicked: root.field.moveByMonths(-12)
            }
            Step {
                text: Localizer.text("PreviousMonth")
                iconName: "chevron-left"
                enabled: root.field.canGoBack
                onClicked: root.field.moveByMonths(-1)
            }
            Label {
                Layout.fillWidth: true
                text: root.field.monthTitle
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }
            Step {
                text: Localizer.text("NextMonth")
                iconName: "chevron-right"
                enabled: root.field.canGoForward
                onClicked: root.field.moveByMonths(1)
            }
            Step {
                text: Localizer.text("NextYear")
                iconName: "chevron-double-right"
                enabled: root.field.canGoForward
                onClicked: root.field.moveByMonths(12)
            }
        }
        Grid {
            columns: 7
            spacing: 2

            Repeater {
                model: 7

                Label {
                    required property int index

                    width: 38
                    height: 22
                    text: root.field.dayNames[index]
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Repeater {
                model: root.days.length

                PickerCell {
                    id: cell

                    required property int index
                    readonly property var day: root.days[index]

                    objectName: day.name
                    text: day.text
                    enabled: day.enabled
                    selected: day.selected
                    // The chosen day and today in the colour chosen for them, as in the views.
                    mark: Theme.selection
                    markText: Theme.surfaceSelectionText
                    strong: day.today
                    textColor: day.today ? Theme.surfaceTextSelected
                                         : day.inMonth ? Theme.text : Qt.alpha(Theme.text, 0.45)
                    restingFill: day.today ? Theme.surfaceSelectionSoft : "transparent"
                    focusPolicy: Qt.NoFocus
                    Accessible.name: day.name
                    onClicked: { root.field.pickCell(index); root.close() }

                    FocusRing { visible: root.usesKeyboard && cell.day.cursor }
                }
            }
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                // One notch is 15 degrees; a touchpad gets there in small steps.
                onWheel: if (Math.abs(rotation) >= 15) {
                    root.field.moveByMonths(rotation > 0 ? -1 : 1)
                    rotation = 0
                }
            }
        }
    }
}
