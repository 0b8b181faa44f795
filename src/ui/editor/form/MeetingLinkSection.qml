import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The address of an online meeting, to copy or to join.
Section {
    id: root

    required property string address
    required property SideActions actions

    visible: address !== ""
    iconName: "camera-video"

    RowLayout {
        spacing: Theme.spaceS

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceM
            text: root.address
        }
        IconButton {
            objectName: "btnCopyMeetingUrl"
            text: Localizer.text("CopyMeetingLink")
            iconName: "clipboard"
            fill: Theme.hover
            onClicked: root.actions.copyText(root.address)
        }
        Button {
            objectName: "btnMeetingUrl"
            text: Localizer.text("JoinMeeting")
            onClicked: root.actions.openWebAddress(root.address)
        }
    }
}
