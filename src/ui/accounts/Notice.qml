import QtQuick
import QtQuick.Layouts
import Fennick

/// A tinted box with something the user should know; hidden while there is nothing to say.
Rectangle {
    id: root

    property string text
    /// The small print.
    property string detail
    property bool isError: true
    readonly property color tone: isError ? Theme.danger : Theme.accent

    Layout.fillWidth: true
    visible: text !== ""
    implicitHeight: row.implicitHeight + 2 * Theme.spaceM
    radius: Theme.radiusM
    color: Qt.alpha(tone, 0.1)
    Accessible.role: isError ? Accessible.AlertMessage : Accessible.Note
    Accessible.name: text

    RowLayout {
        id: row
        x: Theme.spaceM
        y: Theme.spaceM
        width: root.width - 2 * Theme.spaceM
        spacing: Theme.spaceM

        Icon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            name: root.isError ? "exclamation-circle-fill" : "info-circle-fill"
            color: root.tone
        }
        ColumnLayout {
            spacing: Theme.spaceXs

            Paragraph { text: root.text }
            Caption {
                visible: text !== ""
                text: root.detail
                font.weight: Font.Normal
            }
        }
    }
}
