import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property NewFeaturesDialog viewModel

    objectName: "dlgNewFeatures"
    title: Localizer.text("NewFeaturesDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape

    notice: PromoLink { dialog: root.viewModel }
    buttons: AdaptiveButtons {
        id: buttonPanel

        stacked: root.width < 460

        Button {
            Layout.fillWidth: buttonPanel.stacked
            objectName: "btnRateAndReview"
            visible: root.viewModel.canRate
            text: Localizer.text("btnRateAndReview.Content")
            flat: true
            onClicked: root.viewModel.rateAndReview()
        }
        Button {
            Layout.fillWidth: buttonPanel.stacked
            objectName: "btnRequestFeature"
            visible: root.viewModel.canRequestFeature
            text: Localizer.text("btnRequestFeature.Content")
            flat: true
            onClicked: root.viewModel.requestFeature()
        }
        Button {
            Layout.fillWidth: buttonPanel.stacked
            objectName: "btnClose"
            text: Localizer.text("btnClose.Content")
            primary: true
            focus: true
            onClicked: root.viewModel.close()
        }
    }

    PromoHero { iconName: "stars" }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXs
        text: Localizer.text("txtFeatureTitle.Text")
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph { text: Localizer.text("txtFeatureDescription.Text") }
    Paragraph {
        visible: root.viewModel.canRate
        text: Localizer.text("txtRateNow.Text")
        color: Theme.textSecondary
    }
}
