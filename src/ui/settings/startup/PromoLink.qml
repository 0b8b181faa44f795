import QtQuick
import QtQuick.Layouts
import Fennick
import Quillon.Settings

/// The link of every promotion dialog that leads to switching them off.
LinkButton {
    required property PromoDialogBaseControl dialog

    objectName: "lnkPromoDialogSettings"
    Layout.alignment: Qt.AlignLeft
    visible: dialog.promoLinkVisible
    text: Localizer.text("txtDontShowAgain.Text")
    onClicked: dialog.openStartupDialogSettings()
}
