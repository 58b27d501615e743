import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The reference plain-button skin: a filled rectangle in the theme's button colours, the label in the
// dark-page text colour, centred, and the icon at the start of the button above the label.
ButtonSkinFrame {
    id: skin

    readonly property Core.SkinButtonDefault colours: Core.SkinButtonDefault {}

    logic: colours
    upFill: Theme.rgb(colours.buttonBackgroundColor)
    downFill: Theme.rgb(colours.buttonBackgroundColorDown)
    disabledFill: Theme.rgb(colours.buttonBackgroundColorDisabled)
    contentWidth: labelDisplay.implicitWidth + (iconDisplay.status === Image.Ready ? 2 * (iconDisplay.width + 8) : 0)
    contentHeight: Math.max(labelDisplay.implicitHeight, iconDisplay.height)

    ButtonLabel {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * skin.horizontalPadding)
        host: skin.host
        color: Theme.rgb(skin.colours.buttonFontColor)
    }
    ButtonIcon {
        id: iconDisplay
        objectName: "iconDisplay"
        anchors.left: parent.left
        anchors.leftMargin: skin.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        host: skin.host
    }
}
