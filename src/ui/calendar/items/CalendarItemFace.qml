import QtQuick
import Fennick
import Quillon.Calendar

/// The texts of a `CalendarItemButton`: one line where it is low, the subject above the time where it is tall.
Item {
    id: root

    required property bool light
    /// The subject's colour.
    required property color ink
    required property color stripe
    readonly property int timeColumnWidth: ViewRules.timeColumnWidth()
    /// How far the texts can move down and still lie in the box.
    property real slack: 0
    /// Whether the subject shows only in part.
    property bool truncated: false
    /// Whether the box has room for the stripe beside the texts.
    property bool wide: false

    /// Text is laid out again at every change of its width, wrapping or content, which bindings would make one by one.
    /// The `mark` goes before the subject, and shows only with at least one letter of it.
    function show(box: size, mark: string, title: string, time: string, detail: string) {
        const lineHeight = Theme.fontCaption + 3
        const lines = Math.floor((box.height - Theme.spaceXs) / lineHeight)
        const tall = lines > 1
        // The same for every look of an item, so that a box shows as much of its subject in every theme.
        const inset = box.width < timeColumnWidth ? 3 : Theme.spaceXs + 2
        const showsTime = time !== "" && box.width >= timeColumnWidth * (tall ? 1 : 2.5)
        const withDetail = text => detail ? text + "  ·  " + detail : text
        const text = tall && showsTime ? title : withDetail(title)
        const whole = mark + text

        height = box.height
        wide = box.width >= timeColumnWidth
        subject.text = ""
        subject.x = showsTime && !tall ? inset + timeColumnWidth - Theme.spaceXs - 2 : inset
        subject.y = tall ? 3 : Math.round((box.height - lineHeight) / 2)
        subject.width = box.width - subject.x - 2
        subject.maximumLineCount = Math.max(1, showsTime ? lines - 1 : lines)
        // One line shows whole letters: as many as fit before an ellipsis, or none where not one does.
        const oneLine = () => {
            subject.wrapMode = Text.NoWrap
            subject.text = ViewRules.elidedLine(subject.font, mark, text, subject.width)
        }
        if (tall) {
            // Lines break between words only: words broken after a few letters read worse than a line cut short.
            // So a word longer than the line, which an ellipsis would hide, puts the subject on one line.
            subject.elide = Text.ElideNone
            subject.wrapMode = Text.WordWrap
            subject.text = whole
            const overflows = subject.contentWidth > subject.width + 0.5
            subject.elide = Text.ElideRight
            if (overflows)
                oneLine()
        } else {
            oneLine()
        }
        truncated = subject.truncated || subject.text !== whole

        caption.x = inset
        caption.y = subject.y + (tall ? subject.height : 1)
        caption.width = tall ? subject.width : timeColumnWidth
        caption.text = !showsTime ? "" : tall ? withDetail(time) : time
        slack = tall ? box.height - caption.y - (showsTime ? lineHeight : 0) - 2 : 0
    }

    Rectangle {
        x: 1
        y: Theme.spaceXs
        width: 2
        height: root.height - 2 * y
        visible: root.stripe.a > 0 && root.wide
        color: root.stripe
    }
    ItemText {
        id: subject

        objectName: "itemSubject"
        color: root.ink
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
    }
    ItemText {
        id: caption

        color: Qt.alpha(root.ink, root.light ? 0.8 : 0.9)
        font.pixelSize: Theme.fontTiny
    }

    /// Not a `Label`: the button speaks for it.
    component ItemText: Text {
        font.family: Theme.fontFamily
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
}
