import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell

/// One invitation with its answers; a click beside the buttons opens it.
OverlayCard {
    id: root

    required property InvitationsView viewModel
    /// An `Invitation`.
    required property var modelData

    component CardButton: Button {
        ink: Theme.cellText
        fill: Qt.alpha(Theme.cellText, 0.07)
        horizontalPadding: Theme.spaceM
    }

    verticalPadding: Theme.spaceL
    radius: modelData.borderCornerRadius
    text: modelData.subject || Localizer.text("NoSubject")
    itemColor: modelData.color
    onClicked: viewModel.open(modelData)

    contentItem: ColumnLayout {
        spacing: Theme.spaceS - 2

        Paragraph {
            text: root.text
            color: Theme.cellText
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        DetailLine {
            iconName: root.modelData.isRecurring ? "repeat" : "clock"
            text: root.modelData.formattedDateTime
        }
        DetailLine {
            iconName: "geo-alt"
            text: root.modelData.location
        }
        DetailLine {
            iconName: "person"
            text: root.modelData.organizer
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceS
            spacing: Theme.spaceS

            CardButton {
                text: Localizer.text("btnAccept.Label")
                iconName: "check-lg"
                onClicked: root.viewModel.accept(root.modelData)
            }
            CardButton {
                text: Localizer.text("btnTentative.Label")
                iconName: "question-lg"
                onClicked: root.viewModel.acceptTentatively(root.modelData)
            }
            CardButton {
                text: Localizer.text("btnDecline.Label")
                iconName: "x-lg"
                enabled: root.modelData.isDeclineEnabled
                onClicked: root.viewModel.decline(root.modelData)
            }
            CardButton {
                text: Localizer.text("btnGoToDate.Label")
                iconName: "calendar-event"
                fill: "transparent"
                onClicked: root.viewModel.goToDate(root.modelData)
            }
        }
    }
}
