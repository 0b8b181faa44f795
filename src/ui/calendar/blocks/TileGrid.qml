import QtQuick
import Fennick

/// Rows and columns of equal tiles that fill it.
Grid {
    property int tileRows
    readonly property int tileWidth: Math.floor((width - spacing * (columns - 1)) / columns)
    readonly property int tileHeight: Math.floor((height - spacing * (tileRows - 1)) / tileRows)

    spacing: width < Theme.narrowWidth ? Theme.spaceXs : Theme.spaceM
}
