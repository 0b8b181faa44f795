import QtQuick
import Fennick

/// What lies behind the views: the background colour, and the picture, faded and veiled so that
/// the titles on it stay readable.
Rectangle {
    id: root

    /// Of the corner between the top bar and the menu.
    property real cornerRadius: 0

    color: Theme.background

    Image {
        objectName: "imgBackground"
        anchors.fill: parent
        source: Theme.picture
        sourceSize.width: 1920
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: Theme.pictureOpacity
    }
    Rectangle {
        objectName: "pictureVeil"
        anchors.fill: parent
        color: Theme.pictureVeil
    }
    Item {
        width: root.cornerRadius
        height: root.cornerRadius
        clip: true

        Rectangle {
            x: -root.cornerRadius
            y: -root.cornerRadius
            width: 4 * root.cornerRadius
            height: width
            radius: width / 2
            color: "transparent"
            border { width: root.cornerRadius; color: Theme.chrome }
        }
    }
}
