import QtQuick
import Fennick

/// What lies behind the views: the background colour, and the picture, faded as the theme's preview shows it. Only
/// the band of titles and icons at the top of a view is veiled, so that they read on the picture; the veil fades out
/// below it.
Rectangle {
    id: root

    /// Of the corner between the top bar and the menu.
    property real cornerRadius: 0
    /// Where the band of titles begins, and how high it is; 0 for a view without one.
    property real titlesTop: 0
    property real titlesHeight: 0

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
        id: veil

        readonly property real fade: Theme.spaceXl

        objectName: "pictureVeil"
        y: root.titlesTop
        width: parent.width
        height: root.titlesHeight + fade
        visible: root.titlesHeight > 0 && Theme.pictureVeil.a > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pictureVeil }
            GradientStop { position: root.titlesHeight / veil.height; color: Theme.pictureVeil }
            GradientStop { position: 1; color: Qt.alpha(Theme.pictureVeil, 0) }
        }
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
