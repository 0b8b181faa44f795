import QtQuick
import QtQuick.Layouts
import Fennick

/// A hairline between rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.border
}
