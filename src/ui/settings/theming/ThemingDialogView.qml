pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property ThemingDialog viewModel
    readonly property ThemingVM themingVM: viewModel.themingVM

    /// One of the colours, or with `isText` one of the text colours, with its caption.
    component ColorChoice: ColumnLayout {
        id: choice

        required property int slot
        required property string key
        property bool isText: false

        // Equal columns; a share of nothing would make the caption wrap at every letter.
        Layout.fillWidth: true
        Layout.preferredWidth: (choices.width - (choices.columns - 1) * choices.columnSpacing) / choices.columns
        spacing: Theme.spaceXs

        Caption {
            text: Localizer.text(choice.key)
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        ComboBox {
            objectName: "cbo" + choice.slot
            Layout.fillWidth: true
            model: choice.isText ? root.themingVM.textColors : root.themingVM.colorNames
            swatches: choice.isText ? [] : root.themingVM.colors
            currentIndex: root.themingVM.selection[choice.slot] ?? -1
            Accessible.name: Localizer.text(choice.key)
            onActivated: (index) => root.themingVM.choose(choice.slot, index)
        }
    }

    objectName: "dlgTheming"
    title: Localizer.text("dlgTheming.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    preferredWidth: 640
    closePolicy: T.Popup.CloseOnEscape

    buttons: [
        BusyIndicator {
            visible: root.themingVM.inProgress
            size: 20
        },
        Button {
            objectName: "btnExportTheme"
            text: Localizer.text("btnExportTheme.Content")
            iconName: "clipboard"
            flat: true
            onClicked: root.themingVM.exportTheme()
        },
        Button {
            objectName: "btnClose"
            text: Localizer.text("btnClose.Content")
            primary: true
            focus: true
            onClicked: root.close()
        }
    ]

    Caption { text: Localizer.text("txtStandardThemes.Text") }
    StandardThemePicker {
        Layout.fillWidth: true
        themingVM: root.themingVM
        enabled: !root.themingVM.inProgress
    }
    GridLayout {
        id: choices

        Layout.topMargin: Theme.spaceS
        columns: root.width < 560 ? 1 : 2
        columnSpacing: Theme.spaceL
        rowSpacing: Theme.spaceM
        enabled: !root.themingVM.inProgress

        ColorChoice { slot: ThemingVM.ThemeColor; key: "txtThemeColor.Text" }
        ColorChoice { slot: ThemingVM.HeaderTextColor; key: "txtHeaderTextColor.Text" }
        ColorChoice { slot: ThemingVM.AppointmentBackgroundColor; key: "txtAppointmentBackgroundColor.Text" }
        ColorChoice { slot: ThemingVM.AppointmentTextColor; key: "txtAppointmentTextColor.Text"; isText: true }
        ColorChoice { slot: ThemingVM.ChromeBackgroundColor; key: "txtChromeColor.Text" }
        ColorChoice { slot: ThemingVM.ChromeTextColor; key: "txtChromeTextColor.Text"; isText: true }
        ColorChoice { slot: ThemingVM.BackgroundColor; key: "txtBackgroundColor.Text" }
        ColorChoice { slot: ThemingVM.SelectionColor; key: "txtSelectionColor.Text" }
    }
    Caption {
        Layout.topMargin: Theme.spaceS
        text: Localizer.text("txtBackgroundPicture.Text")
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceS
        enabled: !root.themingVM.inProgress

        Repeater {
            model: root.themingVM.backgroundPictures

            T.AbstractButton {
                id: picture

                required property int index
                required property var modelData

                objectName: "backgroundPicture" + index
                width: 96
                height: 64
                checked: index === root.themingVM.selectedBackgroundPicture
                hoverEnabled: true
                text: modelData.name
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.themingVM.chooseBackgroundPicture(index)

                contentItem: Rectangle {
                    radius: Theme.radiusS
                    color: Theme.field
                    clip: true

                    Image {
                        anchors.fill: parent
                        source: picture.modelData.uri
                        sourceSize.width: 192
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: picture.index === 0
                        name: "slash-circle"
                        size: 20
                        color: Theme.textSecondary
                    }
                }
                background: Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: Theme.radiusS + 3
                    color: "transparent"
                    border.width: picture.checked || picture.visualFocus ? 3 : picture.hovered ? 2 : 0
                    border.color: picture.checked || picture.visualFocus ? Theme.accent : Theme.fieldBorder
                }
                ButtonToolTip { button: picture }
            }
        }
    }
}
