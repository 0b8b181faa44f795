import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Window
import Fennick

/// The base of the side bars at the right edge; its children stand in a scrolling column. A click
/// elsewhere, Escape or leaving the window closes it. `Screen.h` tells how to show one.
T.Popup {
    id: root

    default property alias content: body.content
    property string headerText
    property bool backButtonVisible: true
    property real slide: 0
    readonly property bool windowActive: parent.Window.active

    /// Raised by the back button, which then closes the side bar.
    signal backButtonClicked()

    x: Math.round(parent.width - width + slide * Theme.spaceXxl)
    width: 346
    height: parent.height
    topPadding: Theme.spaceM
    readonly property bool covered: PopupStack.covers(root, PopupStack.top)

    // Modal only while nothing covers it (see PopupStack), and then it waits for what covers it.
    modal: !covered
    dim: false
    focus: true
    closePolicy: covered ? T.Popup.NoAutoClose : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    onAboutToShow: PopupStack.opening(root)
    onAboutToHide: PopupStack.closing(root)
    background: Item {
        // Takes the pointer's hover over the window, which a modal popup lets through: nothing beside the side bar
        // lights up or offers a tool tip.
        MouseArea {
            objectName: "sideBarHover"
            x: -root.x
            y: -root.y
            width: root.parent?.width ?? 0
            height: root.parent?.height ?? 0
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
        }
        Card {
            anchors.fill: parent
            radius: 0
            elevation: 8
        }
    }
    onWindowActiveChanged: if (!windowActive) close()

    enter: Transition {
        NumberAnimation { property: "slide"; from: 1; to: 0; duration: Theme.duration; easing.type: Easing.OutCubic }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Pane
        Accessible.name: root.headerText

        ScreenHeader {
            Layout.leftMargin: Theme.spaceXl
            Layout.rightMargin: Theme.spaceXl
            title: root.headerText
            backButtonVisible: root.backButtonVisible
            onBackClicked: { root.backButtonClicked(); root.close() }
        }
        ScrollColumn {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: Theme.spaceXl
            verticalPadding: Theme.spaceL
        }
    }
}
