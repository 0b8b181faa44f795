import QtQuick
import QtQuick.Layouts
import Fennick

/// The buttons of a dialog side by side, or one below the other while `stacked`, as a narrow window needs. Each button
/// binds `Layout.fillWidth` to `stacked`.
GridLayout {
    property bool stacked: false

    columns: stacked ? 1 : children.length
    columnSpacing: Theme.spaceS
    rowSpacing: Theme.spaceXs
}
