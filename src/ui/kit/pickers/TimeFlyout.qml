pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick

/// The hours and minutes of a `QuiloTimePicker`. It closes once one of each has been picked.
Flyout {
    id: root

    required property TimeField field

    /// A box for typing the hour or the minute, which hands its text over when it is left.
    component Digits: TextField {
        required property string value
        property bool edited: false

        signal typed(string text)

        function commit() {
            if (edited)
                typed(text)
            edited = false
            text = Qt.binding(() => value)
        }

        implicitWidth: 52
        text: value
        font.pixelSize: Theme.fontSubtitle
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: 2
        onTextEdited: edited = true
        onActiveFocusChanged: activeFocus ? Qt.callLater(selectAll) : commit() // qmllint disable type
    }

    function commitTyped() {
        hours.commit()
        minutes.commit()
    }

    padding: Theme.spaceM
    onAboutToShow: { field.begin(); hours.forceActiveFocus() }
    onAboutToHide: commitTyped()

    contentItem: ColumnLayout {
        spacing: Theme.spaceS
        Keys.onReturnPressed: root.close()
        Keys.onEnterPressed: root.close()

        RowLayout {
            spacing: Theme.spaceXs + 2

            Digits {
                id: hours

                objectName: "txtHours"
                value: root.field.hourText
                Accessible.name: Localizer.text("Hour")
                onTyped: text => root.field.typeHour(text)
                Keys.onPressed: event => {
                    if (event.text === root.field.separator) {
                        minutes.forceActiveFocus()
                        event.accepted = true
                    }
                }
            }
            Label { text: root.field.separator }
            Digits {
                id: minutes

                objectName: "txtMinutes"
                value: root.field.minuteText
                Accessible.name: Localizer.text("Minute")
                onTyped: text => root.field.typeMinute(text)
            }
            Label {
                Layout.fillWidth: true
                text: root.field.designator
            }
            Button {
                implicitWidth: 64
                text: Localizer.text("OK")
                primary: true
                onClicked: root.close()
            }
        }
        Caption { text: Localizer.text("Hour") }
        Grid {
            columns: 6
            spacing: 2

            Repeater {
                model: root.field.hourLabels

                PickerCell {
                    required property int index
                    required property string modelData

                    objectName: "hour" + index
                    width: 42
                    text: modelData
                    selected: index === root.field.hour
                    focusPolicy: Qt.NoFocus
                    onClicked: { root.commitTyped(); if (root.field.pickHour(index)) root.close() }
                }
            }
        }
        Caption { text: Localizer.text("Minute") }
        Grid {
            columns: 6
            spacing: 2

            Repeater {
                model: 12

                PickerCell {
                    required property int index
                    readonly property int minute: index * 5

                    objectName: "minute" + minute
                    width: 42
                    text: String(minute).padStart(2, "0")
                    selected: minute === root.field.minute
                    restingFill: minute % 15 === 0 ? Theme.hover : "transparent"
                    focusPolicy: Qt.NoFocus
                    onClicked: { root.commitTyped(); if (root.field.pickMinute(minute)) root.close() }
                }
            }
        }
    }
}
