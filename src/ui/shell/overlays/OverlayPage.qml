import QtQuick
import QtQuick.Layouts
import Fennick

/// The frame of what takes the calendar's place for a while: a title with the way back, and a
/// column of readable width.
FocusScope {
    id: root

    default property alias content: column.data
    property alias title: header.title

    signal backRequested()

    focus: true
    Keys.onEscapePressed: backRequested()

    ColumnLayout {
        id: column
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        anchors.topMargin: Theme.spaceL
        width: Math.min(760, parent.width - 2 * Theme.spaceL)
        spacing: Theme.spaceM

        ScreenHeader {
            id: header
            Layout.fillHeight: false
            ink: Theme.headerText
            onBackClicked: root.backRequested()
        }
    }
}
