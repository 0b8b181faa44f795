import QtQuick
import Fennick
import Quillon.Calendar

/// The previous and next buttons of a pager.
Row {
    id: root

    required property Pager pager
    property color ink: Theme.headerText

    IconButton {
        objectName: "previousPage"
        iconName: "chevron-left"
        text: Localizer.text("PreviousPage")
        ink: root.ink
        focusPolicy: Qt.TabFocus
        enabled: root.pager.currentIndex > root.pager.from
        onClicked: root.pager.turn(-1)
    }
    IconButton {
        objectName: "nextPage"
        iconName: "chevron-right"
        text: Localizer.text("NextPage")
        ink: root.ink
        focusPolicy: Qt.TabFocus
        enabled: root.pager.currentIndex < root.pager.to
        onClicked: root.pager.turn(1)
    }
}
