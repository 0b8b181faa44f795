import QtQuick
import Fennick
import Quillon.Calendar
import Quillon.ViewModels

/// Shows one page of a `Pager` after another in the same content. Out of sight it waits until the pager has come to
/// rest before it takes on its next page, so a turn finds that page ready and costs nothing itself.
Item {
    id: root

    required property Pager pager
    required property int index
    default property alias content: loader.sourceComponent
    /// Given these, the slot holds the `page` at its index, and shows nothing where there is none.
    property alias pages: handle.pages
    readonly property ManagedViewModel page: handle.page
    /// The page that the content shows.
    property int pageIndex: noPage

    readonly property int noPage: -1000000
    readonly property int wantedIndex: {
        const count = pager.visiblePages + 2
        const first = Math.round(pager.position) - 1
        return first + ((index - first) % count + count) % count
    }
    readonly property real offset: wantedIndex - pager.position
    readonly property bool inSight: offset > -1 && offset < pager.visiblePages

    function takePage() {
        pageIndex = wantedIndex
        loader.active = true
    }

    x: Math.round(offset * pager.pageWidth)
    width: pager.pageWidth
    height: pager.height
    visible: inSight && (!pages || page !== null)
    onInSightChanged: if (inSight) takePage()
    // Not `inSight`, which may not have caught up yet.
    onWantedIndexChanged: if (wantedIndex - pager.position > -1 && wantedIndex - pager.position < pager.visiblePages) takePage()

    PageHandle {
        id: handle

        index: root.pageIndex
    }
    Loader {
        id: loader

        anchors.fill: parent
        active: false
    }
    Timer {
        interval: 100 + 40 * root.index
        running: root.pageIndex !== root.wantedIndex && !root.pager.moving && root.pager.visible
        onTriggered: root.takePage()
    }
}
