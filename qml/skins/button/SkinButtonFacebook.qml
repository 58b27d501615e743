import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The Facebook button: the Facebook colours, the icon at the start and the label centred in one group;
// the icon is dimmed while the button is pressed.
ButtonSkinFrame {
    id: skin

    readonly property Core.SkinButtonFacebook colours: Core.SkinButtonFacebook {}

    logic: colours
    upFill: Theme.rgb(colours.buttonBackgroundColor)
    downFill: Theme.rgb(colours.buttonBackgroundColorDown)
    disabledFill: Theme.rgb(colours.buttonBackgroundColorDisabled)
    contentWidth: labelDisplay.implicitWidth + (iconDisplay.status === Image.Ready ? 2 * (iconDisplay.width + 12) : 0)
    contentHeight: Math.max(labelDisplay.implicitHeight, iconDisplay.height)

    Item {
        anchors.fill: parent

        ButtonLabel {
            id: labelDisplay
            objectName: "labelDisplay"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (iconDisplay.width + skin.horizontalPadding))
            host: skin.host
            color: Theme.rgb(skin.colours.buttonFontColor)
        }
        ButtonIcon {
            id: iconDisplay
            objectName: "iconDisplay"
            anchors.left: parent.left
            anchors.leftMargin: skin.horizontalPadding
            anchors.verticalCenter: parent.verticalCenter
            opacity: skin.colours.iconAlpha
            host: skin.host
        }
    }
}
