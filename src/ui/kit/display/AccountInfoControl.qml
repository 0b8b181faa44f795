import QtQuick
import QtQuick.Layouts
import Fennick

/// An account's emblem beside its name and a second line.
RowLayout {
    id: root

    property int accountType: 0
    property string accountCaption
    property string accountText

    spacing: Theme.spaceM

    AccountLogo { accountType: root.accountType }
    ColumnLayout {
        spacing: 2

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.accountCaption
            font.weight: Font.Medium
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.accountText
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
}
