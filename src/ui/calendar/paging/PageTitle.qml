import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

/// The row of `TitleButton`s over one page. It stays put while the page slides. Where it does not fit, it drops its
/// tags first, then shortens its words, then leaves out the words it can spare, and shrinks only what still does not
/// fit.
Item {
    id: root

    required property PagedView view
    required property int index
    readonly property ManagedViewModel page: handle.page
    default property alias content: row.data
    readonly property real room: Math.min(width, view.titleEnd - x) - row.x
    // Measured whether shown or not, so that dropping the tags or shortening cannot make room for them again.
    readonly property real fullWidth: widthOf(true, false, true)
    readonly property bool crowded: fullWidth > room
    readonly property bool shortened: widthOf(false, false, true) > room
    readonly property bool terse: widthOf(false, true, true) > room

    function widthOf(withTags: bool, abbreviated: bool, withSpares: bool): real {
        let sum = 0;
        for (let i = 0; i < row.children.length; ++i) {
            const button = row.children[i] as TitleButton;
            if (button && (withTags || !button.tag) && (withSpares || !button.spare))
                sum += abbreviated ? button.shortWidth : button.longWidth;
        }
        return sum;
    }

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

        // What the children read.
        readonly property bool crowded: root.crowded
        readonly property bool shortened: root.shortened
        readonly property bool terse: root.terse

        x: root.view.margin
        anchors.verticalCenter: parent.verticalCenter
        scale: Math.min(1, root.room / Math.max(1, implicitWidth))
        transformOrigin: Item.Left
    }
}
