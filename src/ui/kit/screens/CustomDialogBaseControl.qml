import QtQuick
import QtQuick.Layouts
import Fennick

/// The base of every modal dialog: a title, children in a scrolling column, and `buttons` below, over a blurred copy
/// of the window.
/// `Screen.h` tells how to show one.
ModalPopup {
    id: root

    /// `Fitted` is as tall as its content, as far as the window allows.
    enum DialogSizeType { Small, Large, Fitted }

    default property alias content: body.content
    property alias buttons: footer.data
    /// Stays in place between the title and the scrolling content.
    property alias banner: bannerSlot.data
    /// Stays in place between the scrolling content and the buttons.
    property alias notice: noticeSlot.data
    property string title
    property bool backButtonVisible: false
    property bool backButtonEnabled: true
    property int dialogSize: CustomDialogBaseControl.Small
    property real preferredWidth: dialogSize === CustomDialogBaseControl.Large ? 640 : 520
    readonly property real inset: width < 420 ? Theme.spaceL : Theme.spaceXl
    readonly property real keyboardHeight: OnScreenKeyboard.height

    /// Raised by the back button, which then closes the dialog.
    signal backButtonClicked()

    blursBackdrop: true
    y: keyboardHeight > 0 ? 0 : Math.round((parent.height - height) / 2)
    width: Math.min(preferredWidth, parent.width - 2 * Theme.spaceS)
    height: keyboardHeight > 0 ? parent.height - keyboardHeight
          : dialogSize === CustomDialogBaseControl.Fitted
            ? Math.min(Math.ceil(contentItem.implicitHeight) + topPadding + bottomPadding,
                       parent.height - 2 * Theme.spaceS)
          : Math.round(parent.height * (dialogSize === CustomDialogBaseControl.Large ? 9 / 11 : 1 / 2))
    topPadding: inset - Theme.spaceXs
    bottomPadding: inset

    contentItem: ColumnLayout {
        spacing: Theme.spaceM
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        ScreenHeader {
            Layout.leftMargin: root.inset
            Layout.rightMargin: root.inset
            visible: root.title !== "" || root.backButtonVisible
            title: root.title
            backButtonVisible: root.backButtonVisible
            backButtonEnabled: root.backButtonEnabled
            onBackClicked: { root.backButtonClicked(); root.close() }
        }
        ColumnLayout {
            id: bannerSlot
            Layout.fillHeight: false
            Layout.leftMargin: root.inset
            Layout.rightMargin: root.inset
            visible: children.length > 0
        }
        ScrollColumn {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: root.inset
        }
        ColumnLayout {
            id: noticeSlot
            Layout.fillHeight: false
            Layout.leftMargin: root.inset
            Layout.rightMargin: root.inset
            visible: children.length > 0
        }
        RowLayout {
            id: footer
            Layout.alignment: Qt.AlignRight
            Layout.fillHeight: false
            Layout.leftMargin: root.inset
            Layout.rightMargin: root.inset
            visible: children.length > 0
            spacing: Theme.spaceS
        }
    }
}
