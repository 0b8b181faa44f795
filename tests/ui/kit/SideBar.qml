import QtQuick
import Fennick

SettingsBaseUserControl {
    required property QtObject viewModel

    objectName: "sideBar"
    headerText: "Options"

    Switch { text: "Week numbers" }
}
