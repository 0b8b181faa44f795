pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fennick
import Quillon.Editor

/// A text field with a list of suggestions below it. Up and Down walk the list, Enter takes an entry
/// and Escape closes it.
TextField {
    id: root

    required property SuggestionList suggestions
    /// Whether Enter takes the first entry when none has been walked to, and a search shows as busy.
    property bool isSearch: false
    property int highlighted: -1
    readonly property var entries: suggestions.entries

    signal chosen(int index, string text)

    function choose(index: int) {
        chosen(index, entries[index].text)
        suggestions.clear()
    }

    function handleKey(key: int): bool {
        if (key === Qt.Key_Down || key === Qt.Key_Up)
            highlighted = Math.max(-1, Math.min(entries.length - 1, highlighted + (key === Qt.Key_Down ? 1 : -1)))
        else if ((key === Qt.Key_Return || key === Qt.Key_Enter) && (highlighted >= 0 || isSearch))
            choose(Math.max(0, highlighted))
        else if (key === Qt.Key_Escape)
            suggestions.clear()
        else
            return false
        return true
    }

    onEntriesChanged: highlighted = -1
    onActiveFocusChanged: if (!activeFocus) suggestions.clear()
    // A long text shows its beginning until it is being edited.
    autoScroll: activeFocus
    Keys.onPressed: event => event.accepted = list.visible && handleKey(event.key)

    Binding { target: root.background; property: "visible"; value: !root.readOnly }
    T.Popup {
        id: list

        y: root.height + Theme.spaceXs
        width: root.width
        height: rows.implicitHeight + topPadding + bottomPadding
        visible: root.activeFocus && root.entries.length > 0
        margins: Theme.spaceS
        padding: Theme.spaceXs + 2
        closePolicy: T.Popup.CloseOnPressOutsideParent
        onAboutToHide: if (root.entries.length > 0) root.suggestions.clear()
        background: Card { radius: Theme.radiusM + 2 }

        // Not a layout: in Qt 6.4 a hidden one keeps pointers to deleted rows, and crashes when it is resized.
        contentItem: Column {
            id: rows

            Repeater {
                model: root.entries.length

                ListRow {
                    required property int index

                    objectName: "suggestion" + index
                    width: rows.width
                    implicitHeight: description === "" ? Theme.controlHeight : 50
                    text: root.entries[index]?.text ?? ""
                    description: root.entries[index]?.detail ?? ""
                    radius: Theme.radiusS
                    fill: index === root.highlighted ? Theme.pressed : "transparent"
                    focusPolicy: Qt.NoFocus
                    onClicked: root.choose(index)
                }
            }
            BusyIndicator {
                width: rows.width
                height: Theme.controlHeight
                visible: root.isSearch && root.suggestions.isSearching
                size: 18
            }
        }
    }
}
