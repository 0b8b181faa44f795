import QtQuick
import QtQuick.Layouts
import Fennick

/// The title row of a dialog, side bar or overlay. Children are added at its right end.
RowLayout {
    id: root

    property string title
    property bool backButtonVisible: true
    property bool backButtonEnabled: true
    property color ink: Theme.text

    signal backClicked()

    spacing: Theme.spaceS

    IconButton {
        objectName: "btnBack"
        Layout.leftMargin: -Theme.spaceS
        visible: root.backButtonVisible
        enabled: root.backButtonEnabled
        text: Localizer.text("Back")
        iconName: "arrow-left"
        iconSize: Theme.iconSizeLarge
        ink: root.ink
        onClicked: root.backClicked()
    }
    Paragraph {
        Layout.minimumHeight: Theme.controlHeight
        text: root.title
        color: root.ink
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1
        Accessible.role: Accessible.Heading
    }
}
