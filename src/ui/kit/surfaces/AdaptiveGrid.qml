import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Fennick

/// Lays its children out side by side, and one below the other while the window is taller than
/// wide. Bind `portrait` to follow another shape.
GridLayout {
    property bool portrait: Window.height > Window.width

    flow: portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: Theme.spaceM
    columnSpacing: Theme.spaceM
}
