import QtQuick
import Fennick

CustomDialogBaseControl {
    required property QtObject viewModel

    title: "Note"

    Paragraph { text: "A dialog over another." }
}
