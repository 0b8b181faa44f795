import QtQuick
import QtQuick.Templates as T
import Fennick

/// A hint below its parent.
T.ToolTip {
    id: root

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + Theme.spaceXs : 0
    implicitWidth: Math.min(320, Math.ceil(contentItem.implicitWidth) + leftPadding + rightPadding)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    margins: Theme.spaceXs
    horizontalPadding: Theme.spaceS
    verticalPadding: Theme.spaceXs + 1
    delay: 600
    closePolicy: T.Popup.CloseOnPressOutside

    contentItem: Paragraph {
        text: root.text
        color: Theme.surface
        font.pixelSize: Theme.fontCaption
        lineHeight: 1
    }
    background: Rectangle {
        radius: Theme.radiusS
        color: Theme.text
    }
}
