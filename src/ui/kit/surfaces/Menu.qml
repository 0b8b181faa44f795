import QtQuick
import QtQuick.Templates as T
import Fennick

/// A popup menu of `MenuItem`s; `open()` shows it below its parent, `popup()` at the pointer.
T.Menu {
    id: root

    function widestItem(): real {
        let widest = 180
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i)?.implicitWidth ?? 0)
        return widest
    }

    y: parent ? parent.height + Theme.spaceXs : 0
    implicitWidth: widestItem() + leftPadding + rightPadding
    implicitHeight: list.contentHeight + topPadding + bottomPadding
    margins: Theme.spaceS
    padding: Theme.spaceXs + 2
    modal: true
    dim: false
    enter: FadeTransition {}

    background: Card { radius: Theme.radiusM + 2 }
    contentItem: ListView {
        id: list
        model: root.contentModel
        currentIndex: root.currentIndex
        interactive: contentHeight > height
        clip: true
        ScrollBar.vertical: ScrollBar {}
    }
}
