import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The row of one person, with their answer.
RowLayout {
    id: root

    required property int index
    required property var modelData
    readonly property var status: ({
        [AppointmentViewAppointment.Accept]: { icon: "check-lg", color: Theme.success, key: "HasAccepted" },
        [AppointmentViewAppointment.Tentative]: { icon: "question-lg", color: Theme.warning, key: "HasAnsweredTentative" },
        [AppointmentViewAppointment.Decline]: { icon: "x-lg", color: Theme.danger, key: "HasDeclined" }
    })[modelData.response]

    signal deleteRequested(int index)

    spacing: Theme.spaceM

    Rectangle {
        implicitWidth: Theme.controlHeight
        implicitHeight: Theme.controlHeight
        radius: width / 2
        color: root.status ? Qt.alpha(root.status.color, 0.16) : Theme.hover
        Accessible.role: Accessible.Indicator
        Accessible.name: Localizer.text(root.status?.key ?? "HasNotAnswered")

        Icon {
            anchors.centerIn: parent
            name: root.status?.icon ?? "person"
            color: root.status?.color ?? Theme.textSecondary
        }
    }
    ColumnLayout {
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: root.modelData.name
        }
        Label {
            Layout.fillWidth: true
            visible: text !== root.modelData.name
            text: root.modelData.address
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
    IconButton {
        objectName: "btnRemove " + root.modelData.address
        visible: root.modelData.isRemovable
        text: Localizer.text("RemoveParticipant")
        iconName: "x-lg"
        iconSize: 14
        ink: Theme.textSecondary
        onClicked: root.deleteRequested(root.index)
    }
}
