import QtQuick
import Fennick

/// A word of a page's title, which leads to another view unless it is `plain`.
ClickArea {
    id: root

    property bool plain: false
    property bool strong: false
    /// Set off from the title as a small tag, and left out where the title does not fit.
    property bool tag: false
    /// Shown in place of `text` where the whole title does not fit.
    property string shortText
    readonly property bool shortened: shortText !== "" && (parent?.shortened ?? false)
    /// Left out, after the tags and the shortening, where the title still does not fit.
    property bool spare: false
    // What the title needs in either form, whichever it shows.
    readonly property real longWidth: text === "" ? 0 : Math.ceil(longMetrics.advanceWidth) + leftPadding + rightPadding
    readonly property real shortWidth: shortText === "" ? longWidth
                                     : Math.ceil(shortMetrics.advanceWidth) + leftPadding + rightPadding

    height: Theme.controlHeight
    horizontalPadding: tag ? Theme.spaceM : Theme.spaceXs
    leftInset: tag ? Theme.spaceXs : 0
    rightInset: leftInset
    topInset: tag ? Theme.spaceXs + 2 : 0
    bottomInset: topInset
    visible: text !== "" && !(tag && (parent?.crowded ?? false)) && !(spare && (parent?.terse ?? false))
    enabled: !plain
    opacity: 1
    ink: strong || tag ? Theme.headerText : Theme.headerTextSecondary
    fill: tag ? Theme.headerTag : "transparent"
    Accessible.role: plain ? Accessible.Heading : Accessible.Button

    TextMetrics { id: longMetrics; font: label.font; text: root.text }
    TextMetrics { id: shortMetrics; font: label.font; text: root.shortText }

    contentItem: Label {
        id: label

        verticalAlignment: Text.AlignVCenter
        text: root.shortened ? root.shortText : root.text
        color: root.ink
        font.pixelSize: root.tag ? Theme.fontCaption : Theme.fontTitle
        font.weight: root.strong ? Font.DemiBold : root.tag ? Font.Medium : Font.Normal
    }
}
