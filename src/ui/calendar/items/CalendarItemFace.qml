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
    required property bool indented
    readonly property int timeColumnWidth: ViewRules.timeColumnWidth()
    /// How far the texts can move down and still lie in the box.
    property real slack: 0
    /// Whether the subject shows only in part.
    property bool truncated: false

    /// Text is laid out again at every change of its width, wrapping or content, which bindings would make one by one.
    function show(box: size, title: string, time: string, detail: string) {
        const lineHeight = Theme.fontCaption + 3
        const lines = Math.floor((box.height - Theme.spaceXs) / lineHeight)
        const tall = lines > 1
        const inset = indented ? Theme.spaceS + 1 : box.width < timeColumnWidth ? 3 : Theme.spaceXs + 2
        const showsTime = time !== "" && box.width >= timeColumnWidth * (tall ? 1 : 2.5)
        const withDetail = text => detail ? text + "  ·  " + detail : text
        // Too narrow for a letter and an ellipsis: the first letters show, cut off at the edge.
        const cramped = box.width < Theme.spaceXxl

        height = box.height
        subject.text = ""
        subject.x = showsTime && !tall ? inset + timeColumnWidth - Theme.spaceXs - 2 : inset
        subject.y = tall ? 3 : Math.round((box.height - lineHeight) / 2)
        subject.width = box.width - subject.x - 2
        subject.elide = cramped ? Text.ElideNone : Text.ElideRight
        subject.clip = cramped
        subject.wrapMode = tall ? Text.WordWrap : Text.NoWrap
        subject.maximumLineCount = Math.max(1, showsTime ? lines - 1 : lines)
        subject.text = tall && showsTime ? title : withDetail(title)
        // Lines break between words only: words broken after a few letters read worse than a line cut short. So a
        // word longer than the line puts the subject on one line, or, in a narrow box, where that would leave only a
        // letter or two, is cut off at the edge.
        const overflows = () => subject.contentWidth > subject.width + 0.5
        if (tall && !cramped && overflows()) {
            if (box.width >= 2 * Theme.spaceXxl)
                subject.wrapMode = Text.NoWrap
            else
                subject.clip = true
        }
        truncated = subject.truncated || overflows()

        caption.x = inset
        caption.y = subject.y + (tall ? subject.height : 1)
        caption.width = tall ? subject.width : timeColumnWidth
        caption.text = !showsTime ? "" : tall ? withDetail(time) : time
        slack = tall ? box.height - caption.y - (showsTime ? lineHeight : 0) - 2 : 0
    }

    Rectangle {
        x: 3
        y: Theme.spaceXs
        width: 3
        height: root.height - 2 * y
        visible: root.stripe.a > 0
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
