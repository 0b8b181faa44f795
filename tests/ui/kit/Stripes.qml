import QtQuick
import Fennick

/// A window of stripes two pixels wide, which a blur turns grey, and beside them the window's own colour, with a patch
/// of the selection's colour in its top right corner.
AppWindow {
    id: root

    property color stripe: "black"

    width: 800
    height: 600

    Row {
        Repeater {
            model: 200

            Rectangle {
                required property int index

                width: 2
                height: 600
                color: index % 2 ? Theme.background : root.stripe
            }
        }
    }
    Rectangle {
        x: 740
        width: 60
        height: 100
        color: Theme.selection
    }
}
