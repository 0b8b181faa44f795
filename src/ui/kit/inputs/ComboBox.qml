pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick

/// A choice from a list. Use `onActivated`, which only the user raises.
T.ComboBox {
    id: root

    /// One colour per entry, shown as a dot before its text; empty for none.
    property var swatches: []
    /// Shows just the current entry, as text.
    property bool readOnly: false

    implicitWidth: 160
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.spaceM
    hoverEnabled: true
    enabled: !readOnly
    opacity: enabled || readOnly ? 1 : Theme.disabledOpacity

    background: FieldBackground {
        visible: !root.readOnly
        focused: root.visualFocus || root.popup.visible
        hovered: root.hovered
    }
    contentItem: RowLayout {
        spacing: Theme.spaceS

        Swatch { color: root.swatches[root.currentIndex] ?? "transparent" }
        Label {
            Layout.fillWidth: true
            text: root.displayText
        }
        Icon {
            visible: !root.readOnly
            name: "chevron-down"
            size: 12
            color: Theme.textSecondary
        }
    }
    delegate: MenuItem {
        required property int index

        width: ListView.view.width
        implicitHeight: Theme.controlHeight
        text: root.count > index ? root.textAt(index) : ""
        swatch: root.swatches[index] ?? "transparent"
        checked: root.currentIndex === index
        highlighted: root.highlightedIndex === index
    }
    popup: T.Popup {
        id: choices

        // Modal, so that a press beside it only closes it; see PopupStack for why it says when it opens.
        modal: true
        dim: false
        y: root.height + Theme.spaceXs
        width: Math.max(root.width, 160)
        height: Math.min(root.count, 8.5) * Theme.controlHeight + topPadding + bottomPadding
        margins: Theme.spaceS
        padding: Theme.spaceXs + 2
        enter: FadeTransition {}
        onAboutToShow: {
            PopupStack.opening(choices)
            Qt.callLater(() => list.positionViewAtIndex(root.currentIndex, ListView.Center)) // qmllint disable type
        }
        onAboutToHide: PopupStack.closing(choices)

        background: Card { radius: Theme.radiusM + 2 }
        contentItem: ListView {
            id: list

            objectName: root.objectName + "List"
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
