import QtQuick
import Fennick

/// A question mark that explains its neighbour in a flyout; hidden while there is nothing to say.
IconButton {
    id: root

    property string helpText

    visible: helpText !== ""
    text: Localizer.text("Help")
    iconName: "question-circle"
    ink: Theme.textSecondary
    onClicked: flyout.open()

    Flyout {
        id: flyout
        contentWidth: 260
        contentItem: Paragraph { text: root.helpText }
    }
}
