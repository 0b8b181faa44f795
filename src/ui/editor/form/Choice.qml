import QtQuick
import Fennick

/// A combo box that keeps showing `selected` when its list changes.
ComboBox {
    required property int selected

    currentIndex: selected
    onModelChanged: currentIndex = Qt.binding(() => selected)
}
