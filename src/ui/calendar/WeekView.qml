pragma ComponentBehavior: Bound

import QtQuick
import Quillon.Calendar
import Quillon.ViewModels

PagedView {
    id: root

    objectName: "weekView"
    zoomTarget: MonthTile.Week
    wheelTurns: false

    title: PageTitle {
        id: title

        readonly property WeekViewWeek week: page as WeekViewWeek

        view: root

        TitleButton {
            text: title.week?.headerMonth1 ?? ""
            shortText: title.week?.headerMonth1Short ?? ""
            strong: true
            onClicked: root.viewModel.navigateToMonth(title.week)
        }
        TitleButton {
            text: title.week?.headerYear1 ?? ""
            // "Dec / Jan 2027" still says which December.
            spare: (title.week?.headerYear2 ?? "") !== ""
            onClicked: root.viewModel.navigateToYear(title.week)
        }
        TitleButton { text: title.week?.monthSeperator ?? ""; plain: true }
        TitleButton {
            text: title.week?.headerMonth2 ?? ""
            shortText: title.week?.headerMonth2Short ?? ""
            strong: true
            onClicked: root.viewModel.navigateToMonth(title.week, 6)
        }
        TitleButton {
            text: title.week?.headerYear2 ?? ""
            onClicked: root.viewModel.navigateToYear(title.week, 6)
        }
        TitleButton { text: title.week?.showWeekNumbers ? title.week.weekNumberLandscape : ""; tag: true; plain: true }
    }
    page: PagerSlot {
        id: slot

        pager: root.pager
        pages: root.viewModel.pages

        TimeGridPage {
            viewModel: root.viewModel
            pager: root.pager
            page: slot.page as TimeGridViewModel
            columns: 7
            margin: root.margin
        }
    }
}
