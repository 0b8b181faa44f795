import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Shell

SidePanel {
    id: root

    required property BirthdayControl viewModel
    readonly property color ink: Theme.textOn(viewModel.birthday.background)

    onDismissRequested: close()

    Rectangle {
        id: banner
        width: parent.width
        height: heading.implicitHeight + Theme.spaceM + Theme.spaceXxl
        color: root.viewModel.birthday.background

        ColumnLayout {
            id: heading
            x: Theme.spaceXl
            y: Theme.spaceM
            width: parent.width - 2 * x
            spacing: Theme.spaceS

            ScreenHeader {
                title: Localizer.text("Birthday")
                ink: root.ink
                onBackClicked: root.close()
            }
            Icon {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: Theme.spaceXl
                name: "balloon-heart-fill"
                size: 72
                color: root.ink
            }
            Paragraph {
                text: root.viewModel.birthday.name
                color: root.ink
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Paragraph {
                text: root.viewModel.birthday.date
                color: root.ink
                font.pixelSize: Theme.fontSubtitle
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    ColumnLayout {
        anchors { top: banner.bottom; left: parent.left; right: parent.right; margins: Theme.spaceXl }
        spacing: Theme.spaceXl

        AccountInfoControl {
            visible: accountType >= 0
            accountType: root.viewModel.birthday.accountType
            accountCaption: Localizer.text("BirthdayFromContacts")
            accountText: root.viewModel.birthday.accountEMail
        }
        Button {
            objectName: "btnOpen"
            Layout.fillWidth: true
            visible: root.viewModel.birthday.openInBrowserUrl !== ""
            text: Localizer.text("OpenContactInBrowser")
            iconName: "box-arrow-up-right"
            onClicked: root.viewModel.openInBrowser()
        }
    }
}
