pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Calendar

/// Asks whether a dropped item is moved or copied and, on an hour, to which time.
Flyout {
    id: root

    required property CalendarItemDragAndDropHelper drops

    padding: Theme.spaceM
    onAboutToHide: drops.cancel()

    contentItem: ColumnLayout {
        spacing: Theme.spaceS

        Option {
            objectName: "move"
            caption: root.drops.moveText
            times: root.drops.suggestions
            iconName: "arrows-move"
            onChosen: suggestion => {
                root.drops.move(suggestion)
                root.close()
            }
        }
        Option {
            objectName: "copy"
            caption: root.drops.copyText
            times: root.drops.suggestions
            iconName: "files"
            onChosen: suggestion => {
                root.drops.copy(suggestion)
                root.close()
            }
        }
        Button {
            Layout.fillWidth: true
            flat: true
            text: Localizer.text("CancelDrop")
            onClicked: root.close()
        }
    }

    /// One button with the caption, or the caption over a button for each time.
    component Option: ColumnLayout {
        id: option

        property string caption
        property var times
        property string iconName

        signal chosen(int suggestion)

        visible: caption !== ""
        spacing: Theme.spaceXs

        Caption {
            visible: option.times.length > 0
            text: option.caption
        }
        RowLayout {
            spacing: Theme.spaceXs

            Repeater {
                model: option.times.length > 0 ? option.times : [option.caption]

                Button {
                    required property int index
                    required property string modelData

                    objectName: option.objectName + " " + modelData
                    Layout.fillWidth: true
                    text: modelData
                    iconName: option.times.length > 0 ? "" : option.iconName
                    Accessible.description: option.caption
                    onClicked: option.chosen(index)
                }
            }
        }
    }
}
