import QtQuick
import QtQuick.Layouts
import Fennick

/// Running text that wraps at the width of its layout.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.15
}
