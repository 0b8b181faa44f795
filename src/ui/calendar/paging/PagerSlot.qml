import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

/// Shows one page of a `Pager` after another in the same content. Out of sight it waits until the pager has come to
/// rest before it takes on its next page, so a turn finds that page ready and costs nothing itself.
Item {
    id: root

    required property Pager pager
    required property int index
    default property Component content
    property Item contentItem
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

    function isInSight(distance: real): bool {
        return distance > -1 && distance < pager.visiblePages
    }

    function follow() {
        // Not `offset`, which may not have caught up with a new index yet.
        if (isInSight(wantedIndex - pager.position))
            takePage()
        else
            rest.restart()
    }

    function takePage() {
        pageIndex = wantedIndex
        // A Loader cannot make a bound component in Qt 6.4.
        if (!contentItem)
            contentItem = content.createObject(root, { width: Qt.binding(() => width),
                                                       height: Qt.binding(() => height) }) as Item
    }

    x: Math.round(offset * pager.pageWidth)
    width: pager.pageWidth
    height: pager.height
    visible: isInSight(offset) && (!pages || page !== null)
    onOffsetChanged: follow()
    onWantedIndexChanged: follow()
    Component.onCompleted: follow()

    data: [
        PageHandle {
            id: handle

            index: root.pageIndex
        },
        Timer {
            id: rest

            interval: 100 + 40 * root.index
            onTriggered: root.pager.moving ? restart() : root.takePage()
        }
    ]
}
