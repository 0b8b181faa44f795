import QtQuick
import Fennick

/// The small heading above a field or a group of rows.
Paragraph {
    color: Theme.textSecondary
    font.pixelSize: Theme.fontCaption
    font.weight: Font.Medium
}
