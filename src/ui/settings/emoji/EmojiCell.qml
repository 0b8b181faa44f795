import QtQuick
import Fennick

/// A button that shows one emoji.
ClickArea {
    id: root

    implicitWidth: 48
    implicitHeight: 44
    contentItem: EmojiGlyph { text: root.text }
}
