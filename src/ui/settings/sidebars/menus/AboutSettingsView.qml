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
    Caption { text: Localizer.text("txtApplicationVersion.Text") }
    Paragraph {
        objectName: "txtVersion"
        Layout.topMargin: -Theme.spaceS
        text: root.viewModel.applicationVersion
    }
    Caption { text: Localizer.text("lblOsVersion.Text") }
    Paragraph {
        Layout.topMargin: -Theme.spaceS
        text: root.viewModel.osVersion
    }
    Caption { text: Localizer.text("txtId.Text") }
    TextEdit {
        objectName: "txtApplicationID"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceS
        text: root.viewModel.applicationID
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.accentText
        Accessible.name: Localizer.text("txtId.Text")
    }
    Caption {
        visible: root.viewModel.websiteUrl !== ""
        text: Localizer.text("txtWebsite.Text")
    }
    LinkButton {
        objectName: "btnWebsite"
        Layout.topMargin: -Theme.spaceS
        visible: root.viewModel.websiteUrl !== ""
        text: root.viewModel.websiteUrl
        onClicked: root.viewModel.openWebsite()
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
