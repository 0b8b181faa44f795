pragma ComponentBehavior: Bound

import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

PagedView {
    id: root

    objectName: "yearView"

    title: PageTitle {
        id: title

        view: root

        TitleButton { text: (title.page as YearViewYear)?.title ?? ""; strong: true; plain: true }
    }
    page: PagerSlot {
        id: slot

        pager: root.pager
        pages: root.viewModel.pages

        Item {
            TileGrid {
                id: grid

                anchors { fill: parent; leftMargin: root.margin; rightMargin: root.margin }
                columns: ViewRules.yearColumns(width, height)
                tileRows: 12 / columns

                Repeater {
                    model: 12

                    MonthTile {
                        required property int index

                        width: grid.tileWidth
                        height: grid.tileHeight
                        page: slot.page
                        monthOfYear: index
                        onPicked: (root.viewModel as YearViewControl).openMonth(page, index)
                    }
                }
            }
        }
    }
}
