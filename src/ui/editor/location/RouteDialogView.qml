import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Editor

/// Shows a `RouteDialog`.
CustomDialogBaseControl {
    id: root

    required property RouteDialog viewModel

    component Origin: RowLayout {
        id: origin

        property alias address: box.text
        property alias label: box.placeholderText
        property alias iconName: box.iconName

        signal edited(string address)
        signal chosen()

        spacing: Theme.spaceS

        TextField {
            id: box

            objectName: "txtFrom" + origin.objectName
            Layout.fillWidth: true
            onTextEdited: origin.edited(text)
            onAccepted: origin.chosen()
        }
        IconButton {
            objectName: "btn" + origin.objectName
            text: Localizer.text("RouteFromHere")
            iconName: "arrow-right"
            fill: Theme.hover
            onClicked: origin.chosen()
        }
    }

    title: Localizer.text("CommandRoute")
    backButtonVisible: true

    Caption { text: Localizer.text("RouteTo") }
    TextField {
        objectName: "txtToAddress"
        Layout.fillWidth: true
        text: root.viewModel.toAddress
        placeholderText: Localizer.text("RouteTo")
        iconName: "geo-alt"
        onTextEdited: root.viewModel.toAddress = text
    }
    Caption { text: Localizer.text("RouteFrom") }
    Origin {
        objectName: "Home"
        address: root.viewModel.fromHome
        label: Localizer.text("RouteHomeAddress")
        iconName: "house"
        onEdited: address => root.viewModel.fromHome = address
        onChosen: root.viewModel.routeFromHome()
    }
    Origin {
        objectName: "Work"
        address: root.viewModel.fromWork
        label: Localizer.text("RouteWorkAddress")
        iconName: "briefcase"
        onEdited: address => root.viewModel.fromWork = address
        onChosen: root.viewModel.routeFromWork()
    }
    Origin {
        objectName: "Other"
        address: root.viewModel.fromOther
        label: Localizer.text("RouteOtherAddress")
        iconName: "signpost"
        onEdited: address => root.viewModel.fromOther = address
        onChosen: root.viewModel.routeFromOther()
    }
}
