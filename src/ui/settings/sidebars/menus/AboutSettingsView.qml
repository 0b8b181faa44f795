import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Settings

SettingsBaseUserControl {
    id: root

    required property AboutSettingsSideBar viewModel

    headerText: viewModel.headerText
    backButtonVisible: viewModel.backButtonVisible

    Paragraph { text: Localizer.text("txtAbout1.Text") }
    Button {
        objectName: "btnContactUs"
        visible: root.viewModel.canContactUs
        text: Localizer.text("btnContactUs.Content")
        iconName: "envelope"
        onClicked: root.viewModel.contactUs()
    }
    Divider {}
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.spaceM
        rowSpacing: Theme.spaceS

        Caption { text: Localizer.text("txtApplicationVersion.Text") }
        Label {
            objectName: "txtVersion"
            Layout.fillWidth: true
            text: root.viewModel.applicationVersion
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Caption { text: Localizer.text("lblOsVersion.Text") }
        Label {
            Layout.fillWidth: true
            text: root.viewModel.osVersion
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Caption { text: Localizer.text("txtId.Text") }
        TextEdit {
            objectName: "txtApplicationID"
            Layout.fillWidth: true
            text: root.viewModel.applicationID
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.accentText
            font.pixelSize: Theme.fontCaption
        }
        Caption {
            visible: root.viewModel.websiteUrl !== ""
            text: Localizer.text("txtWebsite.Text")
        }
        LinkButton {
            objectName: "btnWebsite"
            visible: root.viewModel.websiteUrl !== ""
            text: root.viewModel.websiteUrl
            onClicked: root.viewModel.openWebsite()
        }
    }
    Paragraph {
        Layout.topMargin: Theme.spaceS
        visible: root.viewModel.hasPrivacyPolicy
        text: Localizer.text("txtPrivacyPolicy.Text")
    }
    LinkButton {
        objectName: "btnPrivacyPolicy"
        visible: root.viewModel.hasPrivacyPolicy
        text: Localizer.text("lnkPrivacyPolicy.Text")
        onClicked: root.viewModel.openPrivacyPolicy()
    }
    LinkButton {
        objectName: "btnCheckForUpdates"
        visible: root.viewModel.hasUpdates
        text: Localizer.text("txtCheckForUpdates.Text")
        onClicked: root.viewModel.checkForUpdates()
    }
    Paragraph {
        Layout.topMargin: Theme.spaceS
        text: Localizer.text("txtTranslation.Text") + " " + Localizer.text("txtTranslatorName.Text")
        color: Theme.textSecondary
    }
}
