pragma ComponentBehavior: Bound

import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

PagedView {
    id: root

    objectName: "monthView"
    zoomTarget: MonthTile.Month

    title: PageTitle {
        id: title

        readonly property MonthViewMonth month: page as MonthViewMonth

        view: root

        TitleButton { text: title.month?.monthName ?? ""; strong: true; plain: true }
        TitleButton { text: title.month?.year ?? ""; onClicked: root.viewModel.navigateToYear(title.month) }
    }
    page: PagerSlot {
        id: slot

        pager: root.pager
        pages: root.viewModel.pages

        MonthViewMonthControl {
            viewModel: root.viewModel
            month: slot.page as MonthViewMonth
            margin: root.margin
        }
    }
}
