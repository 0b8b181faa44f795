pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// People below a heading; hidden while there are none.
Column {
    id: root

    property string title
    property var people: []

    signal deleteRequested(int index)

    Layout.fillWidth: true
    visible: people.length > 0
    spacing: Theme.spaceM

    Caption { text: root.title }
    Repeater {
        model: root.people

        ContactControl {
            width: root.width
            onDeleteRequested: index => root.deleteRequested(index)
        }
    }
}
