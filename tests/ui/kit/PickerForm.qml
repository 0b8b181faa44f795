import QtQuick
import Fennick

AppWindow {
    id: root

    required property DateField date
    required property TimeField time

    Row {
        padding: Theme.spaceXxl
        spacing: Theme.spaceS

        DatePickerTextBox { objectName: "date"; field: root.date }
        QuiloTimePicker { objectName: "time"; field: root.time }
    }
}
