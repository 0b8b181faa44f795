import QtQuick
import Fennick

/// A dot of colour, ringed so that white shows on white too; takes no room when it has none.
Rectangle {
    visible: color.a > 0
    implicitWidth: 12
    implicitHeight: 12
    radius: width / 2
    border { width: 1; color: Qt.alpha(Theme.text, 0.2) }
}
