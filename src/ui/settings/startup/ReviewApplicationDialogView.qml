import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property ReviewApplicationDialog viewModel

    objectName: "dlgReviewApplication"
    title: Localizer.text("ReviewApplicationDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.NoAutoClose

    notice: PromoLink { dialog: root.viewModel }
    buttons: AdaptiveButtons {
        id: buttonPanel

        stacked: root.width < 460

        Button {
            Layout.fillWidth: buttonPanel.stacked
            objectName: "btnFeedback"
            visible: root.viewModel.canGiveFeedback
            text: Localizer.text("btnFeedback.Content")
            flat: true
            onClicked: root.viewModel.feedback()
        }
        Button {
            Layout.fillWidth: buttonPanel.stacked
            objectName: "btnClose"
            text: Localizer.text("btnClose.Content")
            flat: root.viewModel.canRate
            primary: !root.viewModel.canRate
            onClicked: root.viewModel.closeDialog(chkDontAskAnymore.checked)
        }
        Button {
            Layout.fillWidth: buttonPanel.stacked
            objectName: "btnRateAndReview"
            visible: root.viewModel.canRate
            text: Localizer.text("btnRateAndReview.Content")
            primary: true
            focus: true
            onClicked: root.viewModel.rateAndReview()
        }
    }

    PromoHero { iconName: "star" }
    Paragraph {
        Layout.topMargin: Theme.spaceXs
        text: Localizer.text(!root.viewModel.canRate ? "txtReviewNoStore.Text"
                                                     : root.viewModel.canGiveFeedback ? "txtReview.Text"
                                                                                      : "txtReviewNoFeedback.Text")
    }
    CheckBox {
        id: chkDontAskAnymore
        objectName: "chkDontAskAnymore"
        visible: root.viewModel.optInOutVisible
        text: Localizer.text("chkDontAskAnymore.Content")
    }
}
