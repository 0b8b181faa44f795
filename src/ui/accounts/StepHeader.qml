pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick

/// The four steps of adding an account, with the current one marked. Where it is narrow only that one is named.
RowLayout {
    id: root

    property int current: 1
    readonly property list<string> names: [Localizer.text("AccountStepChoose"), Localizer.text("AccountStepConnect"),
                                           Localizer.text("AccountStepSetUp"), Localizer.text("AccountStepDone")]

    objectName: "steps"
    spacing: Theme.spaceS
    Accessible.role: Accessible.StaticText
    Accessible.name: Localizer.text("AccountStepOf", [current, names.length])

    Repeater {
        model: root.names.length

        RowLayout {
            id: step

            required property int index
            readonly property bool active: index + 1 === root.current
            readonly property bool reached: index < root.current

            Layout.fillWidth: index > 0
            spacing: Theme.spaceS

            Rectangle {
                Layout.fillWidth: true
                visible: step.index > 0
                // More than there is room for, because a layout takes away evenly but adds in proportion.
                implicitWidth: 400
                implicitHeight: 2
                radius: 1
                color: step.reached ? Theme.accent : Theme.border
            }
            Rectangle {
                implicitWidth: 24
                implicitHeight: 24
                radius: 12
                color: step.active ? Theme.accent : step.reached ? Qt.alpha(Theme.accent, 0.16) : Theme.hover

                Label {
                    anchors.centerIn: parent
                    text: step.index + 1
                    color: step.active ? Theme.accentText : step.reached ? Theme.accentInk : Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
            }
            Label {
                visible: step.active || root.Window.width >= Theme.narrowWidth
                text: root.names[step.index]
                color: step.active ? Theme.text : Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                font.weight: step.active ? Font.DemiBold : Font.Normal
            }
        }
    }
}
