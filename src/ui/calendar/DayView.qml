pragma ComponentBehavior: Bound

import QtQuick
import Fennick
import Quillon.Calendar
import Quillon.ViewModels

PagedView {
    id: root

    objectName: "dayView"
    zoomTarget: MonthTile.Day
    wheelTurns: false
    visiblePages: ViewRules.daysSideBySide(width)
    pageWidth: ViewRules.dayWidth(width)

    title: PageTitle {
        id: title

        readonly property DayViewDay day: page as DayViewDay

        view: root

        TitleButton {
            text: title.day?.dayName ?? ""
            shortText: title.day?.dayNameShort ?? ""
            strong: true
            plain: true
            ink: title.day?.days[0].isToday ? Theme.headerTextSelected : Theme.headerText
        }
        TitleButton {
            text: title.day?.dayTitleMonth ?? ""
            shortText: title.day?.dayTitleMonthShort ?? ""
            onClicked: root.viewModel.navigateToMonth(title.day)
        }
        TitleButton {
            text: title.day?.dayTitleYear ?? ""
            spare: title.day?.isInCurrentYear ?? false
            onClicked: root.viewModel.navigateToYear(title.day)
        }
        TitleButton {
            text: title.day?.weekTitle ?? ""
            tag: true
            onClicked: root.viewModel.navigateToWeek(title.day, 0)
        }
    }
    page: PagerSlot {
        id: slot

        pager: root.pager
        pages: root.viewModel.pages

        TimeGridPage {
            viewModel: root.viewModel
            pager: root.pager
            page: slot.page as TimeGridViewModel
            columns: 1
            margin: root.margin
        }
    }
}
