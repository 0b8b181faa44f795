import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property FirstStartupDialog viewModel

    objectName: "dlgFirstStartup"
    title: Localizer.text("FirstStartupDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.NoAutoClose

    buttons: [
        BusyIndicator {
            visible: root.viewModel.themingVM.inProgress
            size: 20
        },
        Button {
            objectName: "btnNext"
            text: Localizer.text("btnNext.Content")
            primary: true
            focus: true
            enabled: !root.viewModel.themingVM.inProgress
            onClicked: root.viewModel.next()
        }
    ]

    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceS
        source: "qrc:/quillon.svg"
        sourceSize.width: 64
        sourceSize.height: 64
    }
    Paragraph { text: Localizer.text("txtWelcome2.Text") }
    Paragraph { text: Localizer.text("txtWelcome3.Text") }
    StandardThemePicker {
        Layout.fillWidth: true
        themingVM: root.viewModel.themingVM
        enabled: !root.viewModel.themingVM.inProgress
    }
}
