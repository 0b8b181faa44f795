import QtQuick

/// A dot of colour; takes no room when it has none.
Rectangle {
    visible: color.a > 0
    implicitWidth: 12
    implicitHeight: 12
    radius: width / 2
}
