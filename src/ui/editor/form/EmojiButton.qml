pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The subject's emoji, or a face while it has none. It opens the grid of favourites.
ClickArea {
    id: root

    required property FavoriteEmojiPickerVM picker
    property string emojiText

    signal optionsRequested()

    component Glyph: Label {
        font.family: "Noto Color Emoji"
        font.pixelSize: Theme.fontTitle + 2
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    objectName: "btnEmoji"
    implicitWidth: 44
    implicitHeight: 44
    text: Localizer.text("SubjectEmoji")
    fill: Qt.alpha("black", 0.14)
    onClicked: { picker.refresh(); flyout.open() }

    contentItem: Glyph {
        text: root.emojiText

        Icon {
            anchors.centerIn: parent
            visible: root.emojiText === ""
            name: "emoji-smile"
            size: 20
            color: root.ink
        }
    }

    Flyout {
        id: flyout

        padding: Theme.spaceS

        contentItem: ColumnLayout {
            spacing: Theme.spaceXs

            Grid {
                columns: 4

                Repeater {
                    model: root.picker.favoriteEmojis

                    ClickArea {
                        id: favorite

                        required property int index
                        required property string modelData

                        objectName: "favoriteEmoji" + index
                        width: 48
                        height: 44
                        text: modelData
                        contentItem: Glyph { text: favorite.text }
                        onClicked: { root.picker.selectEmoji(index); flyout.close() }
                    }
                }
            }
            Divider {}
            RowLayout {
                Button {
                    objectName: "btnClearEmoji"
                    text: Localizer.text("RemoveEmoji")
                    flat: true
                    onClicked: { root.picker.clear(); flyout.close() }
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "btnEmojiOptions"
                    text: Localizer.text("ChooseFavoriteEmoji")
                    iconName: "gear"
                    onClicked: { flyout.close(); root.optionsRequested() }
                }
            }
        }
    }
}
