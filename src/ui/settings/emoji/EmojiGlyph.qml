import QtQuick
import Fennick

/// One emoji, in colour.
Label {
    font.family: "Noto Color Emoji"
    font.pixelSize: Theme.fontTitle + 2
    elide: Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
