pragma ComponentBehavior: Bound

import QtQuick
import Fennick

/// A time of day that is picked or typed. `field` holds it and tells its owner of a change.
PickerBox {
    id: root

    required property TimeField field
    property TimeFlyout flyout

    implicitWidth: field.designator === "" ? 92 : 114
    text: field.text
    picking: flyout?.visible ?? false
    onClicked: {
        flyout = flyout ?? flyoutComponent.createObject(root) as TimeFlyout
        flyout.open()
    }

    Component {
        id: flyoutComponent

        TimeFlyout { field: root.field }
    }
}
