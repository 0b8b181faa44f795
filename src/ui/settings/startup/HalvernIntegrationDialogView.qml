import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property HalvernIntegrationDialog viewModel

    objectName: "dlgHalvernIntegration"
    title: Localizer.text("HalvernIntegrationDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape

    notice: PromoLink { dialog: root.viewModel }
    buttons: [
        Button {
            objectName: "btnClose"
            text: Localizer.text("btnClose.Content")
            flat: root.viewModel.canDownload
            primary: !root.viewModel.canDownload
            onClicked: root.viewModel.close()
        },
        Button {
            objectName: "btnDownloadApp"
            visible: root.viewModel.canDownload
            text: Localizer.text("btnDownloadApp.Content")
            primary: true
            focus: true
            onClicked: root.viewModel.downloadApp()
        }
    ]

    PromoHero { iconName: "check2-square" }
    Paragraph {
        Layout.topMargin: Theme.spaceXs
        text: Localizer.text("txtHalvernIntegrationMessage.Text")
    }
}
