pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// A date that is picked from a month calendar. `field` holds it and tells its owner of a pick.
PickerBox {
    id: root

    required property DateField field
    property QuillonDatePicker calendar

    implicitWidth: 260
    text: longText.advanceWidth <= textRoom ? field.text : field.shortText
    picking: calendar?.visible ?? false
    onClicked: {
        field.moveToSelection()
        calendar = calendar ?? calendarComponent.createObject(root) as QuillonDatePicker
        calendar.open()
    }

    TextMetrics {
        id: longText

        text: root.field.text
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    }
    Component {
        id: calendarComponent

        QuillonDatePicker { field: root.field }
    }
}
