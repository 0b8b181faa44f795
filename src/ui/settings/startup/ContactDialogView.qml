pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Settings

CustomDialogBaseControl {
    id: root

    required property ContactDialog viewModel

    component Section: ListRow {
        Layout.fillWidth: true
        fill: Qt.alpha(Theme.text, 0.04)
        leadsOn: true
    }

    objectName: "dlgContact"
    title: Localizer.text("ContactDialog.Title")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape

    buttons: Button {
        objectName: "btnClose"
        text: Localizer.text("btnClose.Content")
        primary: true
        focus: true
        onClicked: root.viewModel.close()
    }

    Paragraph {
        visible: !root.viewModel.hasFaq && !root.viewModel.hasUservoice && !root.viewModel.hasEmail
        text: Localizer.text("txtNoContact.Text")
    }
    ColumnLayout {
        spacing: Theme.spaceS

        Section {
            objectName: "btnFaq"
            visible: root.viewModel.hasFaq
            iconName: "question-circle"
            text: Localizer.text("txtFaqTitle.Text")
            description: Localizer.text("txtFaqDescription.Text")
            onClicked: root.viewModel.openFaq()
        }
        Section {
            objectName: "btnUservoice"
            visible: root.viewModel.hasUservoice
            iconName: "lightbulb"
            text: Localizer.text("txtUservoiceTitle.Text")
            description: Localizer.text("txtUservoiceDescription.Text")
            onClicked: root.viewModel.openUservoice()
        }
        Section {
            objectName: "btnEmail"
            visible: root.viewModel.hasEmail
            iconName: "envelope"
            text: Localizer.text("txtEmailTitle.Text")
            description: Localizer.text("txtEmailDescription.Text")
            onClicked: root.viewModel.writeEmail()
        }
    }
}
