import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick

/// The base of the banners that slide in at the top of the window and stay until they are closed.
/// Its children are its buttons. `Screen.h` tells how to show one.
T.Popup {
    id: root

    default property alias buttons: buttonRow.data
    property string title
    property string text
    property string iconName: "exclamation-triangle-fill"
    property color iconColor: Theme.warning
    property real slide: 0

    x: Theme.spaceS
    y: Math.round(Theme.spaceS - slide * (height + Theme.spaceL))
    width: parent.width - 2 * Theme.spaceS
    height: contentItem.implicitHeight + topPadding + bottomPadding
    horizontalPadding: Theme.spaceL
    verticalPadding: Theme.spaceM
    closePolicy: T.Popup.NoAutoClose
    background: Card {}

    enter: Transition {
        NumberAnimation { property: "slide"; from: 1; to: 0; duration: Theme.duration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "slide"; to: 1; duration: Theme.duration; easing.type: Easing.InCubic }
    }

    contentItem: AdaptiveGrid {
        portrait: root.width < Theme.narrowWidth
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.title || root.text

        RowLayout {
            spacing: Theme.spaceL

            Icon {
                name: root.iconName
                size: Theme.iconSizeLarge
                color: root.iconColor
            }
            ColumnLayout {
                spacing: 2

                Paragraph {
                    visible: text !== ""
                    text: root.title
                    font.weight: Font.DemiBold
                }
                Paragraph {
                    visible: text !== ""
                    text: root.text
                }
            }
        }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            spacing: Theme.spaceS
        }
    }
}
