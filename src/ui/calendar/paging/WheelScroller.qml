import QtQuick

/// Scrolls a flickable by an even distance for each notch of the wheel; Qt's own flick is short and uneven.
WheelHandler {
    required property Flickable flickable
    property real notchDistance: 96

    signal scrolled()

    function scrollBy(distance: real) {
        const last = flickable.originY + Math.max(0, flickable.contentHeight - flickable.height)
        flickable.cancelFlick()
        flickable.contentY = Math.round(Math.max(flickable.originY, Math.min(flickable.contentY + distance, last)))
        scrolled()
    }

    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => scrollBy(-(event.pixelDelta.y || event.angleDelta.y / 120 * notchDistance))
}
