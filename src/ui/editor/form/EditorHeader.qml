pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// The top of the editor, in the appointment's colour: the commands, the subject and the two tabs.
Rectangle {
    id: root

    required property AppointmentEditor editor
    required property real inset
    property int currentPage: 0
    readonly property AppointmentViewAppointment appointment: editor.appointment
    readonly property color ink: Theme.textOn(appointment.background)

    function focusSubject() {
        subject.forceActiveFocus()
    }

    implicitHeight: column.implicitHeight + Theme.spaceS
    color: appointment.background

    Behavior on color { ColorAnimation { duration: Theme.duration } }

    ColumnLayout {
        id: column

        x: root.inset
        y: Theme.spaceS
        width: root.width - 2 * root.inset
        spacing: Theme.spaceS

        EditorCommands {
            Layout.leftMargin: -Theme.spaceS
            Layout.rightMargin: -Theme.spaceS
            editor: root.editor
            ink: root.ink
        }
        RowLayout {
            visible: root.appointment.permissions.isSubjectVisible
            spacing: Theme.spaceS

            EmojiButton {
                visible: root.appointment.permissions.isSubjectEmojiEnabled
                emojiText: root.appointment.subjectEmoji
                picker: root.appointment.favoriteEmojiPicker
                ink: root.ink
                onOptionsRequested: root.editor.showEmojiOptions()
            }
            AutoSuggestBox {
                id: subject

                objectName: "txtTitle"
                Layout.fillWidth: true
                implicitHeight: 44
                visible: root.appointment.permissions.isSubjectEnabled
                text: root.appointment.subjectWithoutEmoji
                placeholderText: Localizer.text("SubjectPlaceholder")
                suggestions: root.appointment.subjectSuggestions
                color: root.ink
                placeholderTextColor: Qt.alpha(root.ink, 0.75)
                selectionColor: root.ink
                selectedTextColor: root.color
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                onTextEdited: { root.appointment.subjectWithoutEmoji = text; root.appointment.suggestSubjects() }
                onChosen: (index, text) => root.appointment.subjectWithoutEmoji = text

                background: Rectangle {
                    radius: Theme.radiusM
                    color: Qt.alpha("black", subject.hovered && !subject.activeFocus ? 0.2 : 0.14)
                    border.width: subject.activeFocus ? 2 : 0
                    border.color: Qt.alpha(root.ink, 0.85)
                }
            }
            Paragraph {
                Layout.minimumHeight: 44
                visible: !subject.visible
                text: root.appointment.subjectWithoutEmoji || Localizer.text("NoSubject")
                color: root.ink
                font: subject.font
                maximumLineCount: 3
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        RowLayout {
            spacing: Theme.spaceXs

            Repeater {
                model: 2

                Button {
                    id: tab

                    required property int index
                    readonly property bool current: index === root.currentPage

                    objectName: index === 0 ? "btnDetails" : "btnInvitees"
                    implicitHeight: 40
                    text: index === 0 ? Localizer.text("Details") : root.appointment.meetingDetails.inviteesMenuItemText
                    flat: true
                    ink: Qt.alpha(root.ink, current ? 1 : 0.8)
                    Accessible.role: Accessible.PageTab
                    Accessible.checked: current
                    onClicked: root.currentPage = index

                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        visible: tab.current
                        height: 3
                        color: root.ink
                    }
                }
            }
        }
    }
}
