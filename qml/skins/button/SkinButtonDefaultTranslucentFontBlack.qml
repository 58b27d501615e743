import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A see-through button in the button text colour, for links: label centred, icon at the start, a wash of
// the button colour when pressed.
ButtonSkinFrame {
    id: skin

    readonly property Core.SkinButtonDefaultTranslucentFontBlack colours: Core.SkinButtonDefaultTranslucentFontBlack {}
    readonly property color wash: Theme.rgb(colours.getActionBarButtonColor())

    logic: colours
    downFill: Qt.rgba(wash.r, wash.g, wash.b, 0.18)
    contentWidth: labelDisplay.implicitWidth + (iconDisplay.status === Image.Ready ? 2 * (iconDisplay.width + 8) : 0)
    contentHeight: Math.max(labelDisplay.implicitHeight, iconDisplay.height)
    horizontalPadding: 12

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
