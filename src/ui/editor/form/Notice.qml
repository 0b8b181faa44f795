import QtQuick
import QtQuick.Layouts
import Fennick

/// A line of explanation on a tinted ground; hidden while it has no text.
Rectangle {
    id: root

    property string text
    property string iconName
    property color tint: Theme.textSecondary

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * Theme.spaceM
    visible: text !== ""
    radius: Theme.radiusM
    color: Qt.alpha(tint, 0.1)

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceM }
        spacing: Theme.spaceM

        Icon { name: root.iconName; color: root.tint }
        Paragraph { text: root.text; lineHeight: 1 }
    }
}
