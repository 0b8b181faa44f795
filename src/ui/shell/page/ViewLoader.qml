import QtQuick
import Quillon.Shell

/// Shows whatever is in a `ViewSlot`.
Loader {
    id: root

    required property ViewSlot viewSlot

    function load() {
        setSource(viewSlot.source, { viewModel: viewSlot.viewModel })
    }

    Component.onCompleted: load()

    Connections {
        target: root.viewSlot
        function onChanged() { root.load() }
    }
}
