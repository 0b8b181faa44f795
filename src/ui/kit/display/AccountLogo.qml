import QtQuick
import Fennick

/// The emblem of a kind of account; `accountType` is the number of its `AccountType`.
Rectangle {
    id: root

    property int accountType: -1
    property int size: 36
    readonly property var emblem: ({
        0: ["building", "#1f6fc5"],
        2: ["calendar-event", "#d6453a"],
        3: ["people", "#3f5fb0"],
        4: ["envelope", "#0f7f9c"],
        5: ["rss", "#d2691a"],
        6: ["cloud", "#2f8be0"],
        7: ["calendar-week", "#2f8a5b"],
        8: ["envelope-paper", "#7a3fc4"],
        9: ["calendar-event", "#d6453a"],
        11: ["hdd-rack", "#55606e"],
        12: ["cloud-check", "#1479bd"],
        13: ["clouds", "#36527d"],
        14: ["envelope-at", "#2a4fa2"],
        15: ["mailbox", "#5a8f1e"],
        16: ["briefcase", "#c9501f"]
    })[accountType]

    visible: emblem !== undefined
    implicitWidth: size
    implicitHeight: size
    radius: size / 4
    color: emblem ? emblem[1] : "transparent"

    Icon {
        anchors.centerIn: parent
        name: root.emblem ? root.emblem[0] : ""
        size: Math.round(root.size / 4) * 2
        color: "white"
    }
}
