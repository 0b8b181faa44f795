pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell

OverlayPage {
    id: root

    required property SearchResultsView viewModel
    property bool future: true

    title: Localizer.text("btnSearch.Label")
    onBackRequested: viewModel.closeRequested()
    onFutureChanged: viewModel.search(searchBox.text, future)

    AdaptiveGrid {
        Layout.fillHeight: false
        portrait: root.width < 480

        TextField {
            id: searchBox
            objectName: "txtSearch"
            Layout.fillWidth: true
            focus: true
            iconName: "search"
            placeholderText: Localizer.text("SearchPlaceholder")
            onTextChanged: root.viewModel.search(text, root.future)
        }
        SegmentedControl {
            Layout.fillWidth: root.width < 480
            labels: [Localizer.text("Past"), Localizer.text("Future")]
            currentIndex: root.future ? 1 : 0
            onActivated: index => root.future = index === 1
        }
    }
    OverlayList {
        id: list
        objectName: "resultsGridView"
        spacing: Theme.spaceS - 2
        model: root.viewModel.found.results
        emptyIcon: "search"
        emptyText: root.viewModel.found.nothingFound ? Localizer.text("NoSearchResults") : ""

        delegate: OverlayCard {
            id: card

            required property var modelData

            width: list.rowWidth
            text: modelData.subject || Localizer.text("NoSubject")
            itemColor: modelData.color
            onClicked: root.viewModel.openItem(modelData.itemId)

            contentItem: ColumnLayout {
                spacing: Theme.spaceXs

                Label {
                    Layout.fillWidth: true
                    text: card.text
                    color: Theme.cellText
                    font.weight: Font.Medium
                    maximumLineCount: 1
                }
                DetailLine {
                    iconName: card.modelData.isBirthday ? "gift" : card.modelData.isTask ? "check2-circle" : "clock"
                    text: card.modelData.date + (card.modelData.location ? "  ·  " + card.modelData.location : "")
                }
            }
        }
    }
    Paragraph {
        Layout.bottomMargin: Theme.spaceM
        visible: root.viewModel.found.hasMoreResults
        text: Localizer.text("MoreSearchResults", [list.count])
        color: Theme.headerTextSecondary
        horizontalAlignment: Text.AlignHCenter

        Shade {
            anchors.centerIn: parent
            width: parent.contentWidth + 2 * fade
            height: parent.height + 2 * fade
            z: -1
        }
    }
}
