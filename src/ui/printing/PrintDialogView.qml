import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fennick
import Quillon.Printing

CustomDialogBaseControl {
    id: root

    required property PrintDialog viewModel

    title: Localizer.text("btnPrint.Label")
    dialogSize: CustomDialogBaseControl.Fitted
    closePolicy: T.Popup.CloseOnEscape
    buttons: [
        Button {
            text: Localizer.text("Close")
            onClicked: root.viewModel.close()
        },
        Button {
            text: Localizer.text("btnPrintPreview.Content")
            primary: true
            enabled: !root.viewModel.isPreparing
            onClicked: root.viewModel.printPreview()
        }
    ]

    SegmentedControl {
        objectName: "printViews"
        Layout.fillWidth: true
        labels: [Localizer.text("btnDay.Label"), Localizer.text("btnWeek.Label"), Localizer.text("btnMonth.Label"),
                 Localizer.text("btnYear.Label"), Localizer.text("btnList.Label")]
        currentIndex: root.viewModel.viewIndex
        onActivated: index => root.viewModel.viewIndex = index
    }

    Caption { text: Localizer.text("PrintFrom") }

    DatePickerTextBox {
        objectName: "datePickerFrom"
        Layout.fillWidth: true
        field: root.viewModel.datePickerFrom
        Accessible.name: Localizer.text("PrintFrom")
    }

    Caption { text: Localizer.text("PrintTo") }

    DatePickerTextBox {
        objectName: "datePickerTo"
        Layout.fillWidth: true
        field: root.viewModel.datePickerTo
        Accessible.name: Localizer.text("PrintTo")
    }
}
