import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick

/// The base of the account dialogs: as tall as its content, with the steps of the road under the title.
CustomDialogBaseControl {
    id: root

    /// From 1; 0 shows no steps.
    property int stepNumber: 0
    property bool escapeCloses: true

    dialogSize: CustomDialogBaseControl.Fitted
    preferredWidth: 560
    closePolicy: escapeCloses ? T.Popup.CloseOnEscape : T.Popup.NoAutoClose

    banner: StepHeader {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceS
        visible: root.stepNumber > 0
        current: root.stepNumber
    }
}
