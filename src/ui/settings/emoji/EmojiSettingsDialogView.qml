pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property EmojiSettingsDialog viewModel
    readonly property EmojiSettingsDialogVM settings: viewModel.viewModel

    objectName: "dlgEmojiSettings"
    title: Localizer.text("dlgEmojiSettings.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape

    buttons: Button {
        objectName: "btnClose"
        text: Localizer.text("btnClose.Content")
        primary: true
        focus: true
        onClicked: root.close()
    }

    Caption {
        visible: root.settings.showEnable
        text: Localizer.text("txtEnableEmojisCaption.Text")
    }
    Switch {
        objectName: "tglEnableEmojis"
        visible: root.settings.showEnable
        text: Localizer.text("tglEnableEmojis.Header")
        checked: root.settings.enableEmojis
        onToggled: root.viewModel.toggleEnableEmojis(checked)
    }
    Caption {
        Layout.topMargin: root.settings.showEnable ? Theme.spaceS : 0
        text: Localizer.text("txtBirthdayEmoji.Text")
    }
    RowLayout {
        spacing: Theme.spaceM

        EmojiCell {
            objectName: "btnBirthdayEmoji"
            text: root.settings.birthdayEmoji
            fill: Theme.hover
            Accessible.name: Localizer.text("txtBirthdayEmoji.Text")
            onClicked: root.viewModel.chooseBirthdayEmoji()
        }
        Paragraph {
            Layout.alignment: Qt.AlignVCenter
            text: Localizer.text("txtBirthdayEmojiHint.Text")
            color: Theme.textSecondary
        }
    }
    Caption {
        Layout.topMargin: Theme.spaceS
        text: Localizer.text("txtFavoriteEmojis.Text")
    }
    Paragraph {
        text: Localizer.text("txtFavoriteEmojisHint.Text")
        color: Theme.textSecondary
    }
    Grid {
        objectName: "grdFavoriteEmoji"
        columns: 4
        spacing: Theme.spaceXs

        Repeater {
            model: root.settings.favoriteEmojis

            EmojiCell {
                required property int index
                required property string modelData

                objectName: "favoriteEmoji" + index
                text: modelData
                fill: Theme.hover
                onClicked: root.viewModel.chooseFavoriteEmoji(index)
            }
        }
    }
}
