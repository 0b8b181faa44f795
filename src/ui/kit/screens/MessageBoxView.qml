pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick

/// Shows a `MessageBox`. Enter chooses the first button; Escape chooses none.
ModalPopup {
    id: root

    required property MessageBox viewModel
    readonly property bool stacked: viewModel.buttons.length > 3 || buttonsWidth > availableWidth
    property real buttonsWidth: 0

    objectName: "messageBox"
    z: 1
    width: Math.min(440, parent.width - 2 * Theme.spaceL)
    height: Math.min(column.implicitHeight + topPadding + bottomPadding, parent.height - 2 * Theme.spaceL)
    padding: Theme.spaceXl

    contentItem: ColumnLayout {
        id: column
        spacing: Theme.spaceS
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.viewModel.content
        Keys.onEscapePressed: root.close()

        Paragraph {
            visible: text !== ""
            text: root.viewModel.title
            font.pixelSize: Theme.fontSubtitle + 2
            font.weight: Font.DemiBold
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.viewModel.content !== ""

            Paragraph { text: root.viewModel.content }
        }
        GridLayout {
            Layout.topMargin: Theme.spaceM
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: root.stacked
            Layout.fillHeight: false
            flow: root.stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rowSpacing: Theme.spaceS
            columnSpacing: Theme.spaceS

            Repeater {
                model: root.viewModel.buttons

                Button {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: root.stacked
                    text: modelData
                    primary: index === 0
                    focus: index === 0
                    onClicked: root.viewModel.choose(index)
                    Component.onCompleted: root.buttonsWidth += implicitWidth + Theme.spaceS
                }
            }
        }
    }
}
