import QtQuick
import QtQuick.Templates as T
import Fennick

/// A top-level window in the theme's colours.
T.ApplicationWindow {
    readonly property bool narrow: width < Theme.narrowWidth

    width: 1280
    height: 820
    minimumWidth: 360
    minimumHeight: 480
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
}
