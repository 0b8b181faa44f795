import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

/// The row of `TitleButton`s over one page. It stays put while the page slides. Where it does not fit, it drops its
/// tags first, and then shrinks.
Item {
    id: root

    required property PagedView view
    required property int index
    readonly property ManagedViewModel page: handle.page
    default property alias content: row.data
    readonly property real room: Math.min(width, view.titleEnd - x) - row.x
    // Counted whether shown or not, so that dropping the tags cannot make room for them again.
    readonly property real fullWidth: {
        let sum = 0;
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].text)
                sum += row.children[i].implicitWidth;
        }
        return sum;
    }
    readonly property bool crowded: fullWidth > room

    x: index * width
    width: view.pageWidth
    height: view.headerHeight
    visible: page !== null

    PageHandle {
        id: handle

        pages: root.view.viewModel.pages
        index: root.view.viewModel.currentIndex + root.index
    }
    Row {
        id: row

        // What the tags among the children read.
        readonly property bool crowded: root.crowded

        x: root.view.margin
        anchors.verticalCenter: parent.verticalCenter
        scale: Math.min(1, root.room / Math.max(1, implicitWidth))
        transformOrigin: Item.Left
    }
}
