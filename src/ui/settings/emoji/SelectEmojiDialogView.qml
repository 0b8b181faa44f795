pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property SelectEmojiDialog viewModel
    property int currentGroup: 0
    readonly property var group: viewModel.groups[currentGroup] ?? { name: "", emojis: [] }

    objectName: "dlgSelectEmoji"
    title: Localizer.text("dlgSelectEmoji.Title")
    dialogSize: CustomDialogBaseControl.Large
    closePolicy: T.Popup.CloseOnEscape
    backButtonVisible: true

    banner: [
        // The groups as tabs, each shown by its emoji.
        RowLayout {
            Layout.fillWidth: true
            spacing: 2
            Accessible.role: Accessible.PageTabList

            Repeater {
                model: root.viewModel.groups

                ClickArea {
                    id: tab

                    required property int index
                    required property var modelData
                    readonly property bool current: index === root.currentGroup

                    objectName: "emojiGroup" + modelData.key
                    Layout.fillWidth: true
                    implicitHeight: 40
                    text: modelData.name
                    fill: current ? Theme.pressed : "transparent"
                    Accessible.role: Accessible.PageTab
                    Accessible.checked: current
                    onClicked: { root.currentGroup = index; grid.positionViewAtBeginning() }
                    contentItem: EmojiGlyph {
                        text: tab.modelData.groupEmoji
                        font.pixelSize: Theme.fontTitle
                    }

                    Rectangle {
                        visible: tab.current
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
                        height: 3
                        radius: 1.5
                        color: Theme.accent
                    }
                    ButtonToolTip { button: tab }
                }
            }
        },
        Label {
            Layout.fillWidth: true
            text: root.group.name
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
        }
    ]

    // Makes the cells only as they come into sight: there are nearly two thousand.
    GridView {
        id: grid

        objectName: "emojiGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120
        readonly property int columns: Math.max(1, Math.floor(width / 48))
        cellWidth: Math.floor(width / columns)
        cellHeight: 44
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.group.emojis
        cacheBuffer: 176
        ScrollBar.vertical: ScrollBar {}

        delegate: EmojiCell {
            required property int index
            required property string modelData

            objectName: "emoji" + index
            width: grid.cellWidth
            height: grid.cellHeight
            text: modelData
            onClicked: root.viewModel.select(modelData)
        }
    }
}
