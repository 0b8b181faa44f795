import QtQuick
import Fennick

/// The outline around its parent while that has the keyboard focus.
Rectangle {
    property real innerRadius: Theme.radiusM

    anchors.fill: parent
    anchors.margins: -2
    radius: innerRadius + 2
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
}
