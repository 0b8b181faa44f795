import QtQuick
import Fennick

/// A Bootstrap icon in one colour; `name` is its file name without the extension.
Item {
    id: root

    property string name
    property int size: Theme.iconSize
    property color color: Theme.text

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        sourceSize { width: root.size; height: root.size }
        source: root.name ? "image://icon/" + root.name + "/" + String(root.color).slice(1) : ""
    }
}
