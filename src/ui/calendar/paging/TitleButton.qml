import QtQuick
import Fennick

/// A word of a page's title, which leads to another view unless it is `plain`.
ClickArea {
    id: root

    property bool plain: false
    property bool strong: false
    /// Set off from the title as a small tag, and left out where the title does not fit.
    property bool tag: false

    height: Theme.controlHeight
    horizontalPadding: tag ? Theme.spaceM : Theme.spaceXs
    leftInset: tag ? Theme.spaceXs : 0
    rightInset: leftInset
    topInset: tag ? Theme.spaceXs + 2 : 0
    bottomInset: topInset
    visible: text !== "" && !(tag && (parent?.crowded ?? false))
    enabled: !plain
    opacity: 1
    ink: strong ? Theme.headerText : Theme.headerTextSecondary
    fill: tag ? Qt.alpha(Theme.headerText, 0.07) : "transparent"
    Accessible.role: plain ? Accessible.Heading : Accessible.Button

    contentItem: Label {
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: root.ink
        font.pixelSize: root.tag ? Theme.fontCaption : Theme.fontTitle
        font.weight: root.strong ? Font.DemiBold : root.tag ? Font.Medium : Font.Normal
    }
}
