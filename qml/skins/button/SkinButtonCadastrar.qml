import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The sign-up button: filled in the button colour; when pressed or disabled its rectangle is drawn by a
// stroke in the pressed or the disabled colour, broad enough to cover it, so that the label stays
// readable. The label colour is read once, when the skin is made.
ButtonSkinFrame {
    id: skin

    readonly property Core.SkinButtonCadastrar colours: Core.SkinButtonCadastrar {}
    property color labelColor: Theme.transparent

    logic: colours
    upFill: Theme.rgb(colours.buttonBackgroundColor)
    downStroke: Theme.rgb(colours.buttonBackgroundColorDown)
    disabledStroke: Theme.rgb(colours.buttonBackgroundColorDisabled)
    downStrokeWidth: Math.ceil(Math.min(width, height) / 2)
    disabledStrokeWidth: downStrokeWidth
    contentWidth: labelDisplay.implicitWidth + (iconDisplay.status === Image.Ready ? 2 * (iconDisplay.width + 8) : 0)
    contentHeight: Math.max(labelDisplay.implicitHeight, iconDisplay.height)

    Component.onCompleted: labelColor = Theme.rgb(colours.buttonFontColor)

    ButtonLabel {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * skin.horizontalPadding)
        host: skin.host
        color: skin.labelColor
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
