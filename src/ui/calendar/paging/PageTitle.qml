import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

/// The row of `TitleButton`s over one page. It stays put while the page slides, and shrinks where it does not fit.
Item {
    id: root

    required property PagedView view
    required property int index
    readonly property ManagedViewModel page: handle.page
    default property alias content: row.data
    readonly property real room: Math.min(width, view.titleEnd - x) - row.x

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

        x: root.view.margin
        anchors.verticalCenter: parent.verticalCenter
        scale: Math.min(1, root.room / Math.max(1, implicitWidth))
        transformOrigin: Item.Left
    }
}
