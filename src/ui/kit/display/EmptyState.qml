import QtQuick
import QtQuick.Layouts
import Fennick

/// What stands in the middle of a list that has nothing to show.
ColumnLayout {
    id: root

    property string iconName
    property string text
    property color ink: Theme.textSecondary
    /// A button under the text, for the way out; none without a text.
    property string actionText
    /// How wide the icon and the longest line of the text are.
    readonly property real inkWidth: Math.max(icon.width, paragraph.contentWidth)

    signal actionClicked()

    spacing: Theme.spaceL

    Icon {
        id: icon

        Layout.alignment: Qt.AlignHCenter
        name: root.iconName
        size: 44
        color: Qt.alpha(root.ink, 0.6)
    }
    Paragraph {
        id: paragraph

        text: root.text
        color: root.ink
        font.pixelSize: Theme.fontSubtitle
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        Layout.alignment: Qt.AlignHCenter
        visible: root.actionText !== ""
        text: root.actionText
        primary: true
        onClicked: root.actionClicked()
    }
}
