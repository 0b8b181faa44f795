import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Accounts

/// What both sign-in dialogs show: the service's pages, and what went wrong. Children follow below the pages.
ConnectDialogFrame {
    id: root

    required property ConnectOAuthAccountDialog signIn
    readonly property bool showsPages: signIn.signInUrl !== ""

    connection: signIn
    title: signIn.title
    dialogSize: showsPages ? CustomDialogBaseControl.Large : CustomDialogBaseControl.Fitted
    preferredWidth: showsPages ? 640 : 560
    onShowsPagesChanged: pages.setSource(showsPages ? "SignInWebView.qml" : "", { signIn: signIn })
    Component.onCompleted: signIn.start()

    buttons: [
        Button {
            objectName: "btnCancel"
            text: Localizer.text("btnCancel.Content")
            onClicked: root.close()
        },
        Button {
            visible: root.signIn.status !== ""
            text: Localizer.text("TryAgain")
            primary: true
            onClicked: root.signIn.start()
        }
    ]
    notice: Notice {
        objectName: "txtStatus"
        isError: root.showsPages
        text: root.signIn.status
        detail: root.signIn.statusDetail
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.showsPages
        radius: Theme.radiusS
        color: Theme.hover
        border.color: Theme.border

        Label {
            id: address
            width: parent.width
            height: 28
            text: root.signIn.host
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideLeft
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Loader {
            id: pages
            objectName: "webViewOAuth"
            anchors { fill: parent; margins: 1; topMargin: address.height }
            focus: true
            onStatusChanged: if (status === Loader.Error) root.signIn.webViewUnavailable()
        }
        Rectangle {
            objectName: "progressRing"
            anchors.fill: pages
            visible: root.signIn.isLoading || root.signIn.isConnecting
            color: Theme.surface

            MouseArea { anchors.fill: parent }
            BusyIndicator {
                anchors.centerIn: parent
                size: 32
            }
        }
    }
}
