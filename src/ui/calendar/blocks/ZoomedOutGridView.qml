pragma ComponentBehavior: Bound

import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

/// The zoomed-out side of a view: screenfuls of small months, of which screen 0 starts at the month zoomed out from.
Pager {
    id: root

    required property PagedViewControl viewModel
    required property int target
    required property int margin
    readonly property real tileSide: Math.max(Math.max(width, height) / 4 - margin, 220)
    readonly property int columns: Math.max(1, Math.floor(width / tileSide))
    readonly property int rows: Math.max(1, Math.floor(height / tileSide))
    readonly property int tiles: columns * rows

    currentIndex: 0
    from: -Math.ceil(viewModel.zoomedOutIndex / tiles)
    to: Math.floor((viewModel.months.count - 1 - viewModel.zoomedOutIndex) / tiles)
    onTurnRequested: index => currentIndex = index
    onTilesChanged: currentIndex = 0

    delegate: PagerSlot {
        id: slot

        pager: root

        Item {
            TileGrid {
                id: grid

                anchors { fill: parent; leftMargin: root.margin; rightMargin: root.margin }
                columns: root.columns
                tileRows: root.rows

                Repeater {
                    model: root.tiles

                    MonthTile {
                        id: tile

                        required property int index

                        width: grid.tileWidth
                        height: grid.tileHeight
                        enabled: month.page !== null
                        opacity: enabled ? 1 : 0
                        page: month.page
                        target: root.target
                        onPicked: day => root.viewModel.zoomInOn(page, day)

                        PageHandle {
                            id: month

                            pages: root.viewModel.months
                            index: root.viewModel.zoomedOutIndex + slot.pageIndex * root.tiles + tile.index
                        }
                    }
                }
            }
        }
    }
}
