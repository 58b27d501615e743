import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The two-label button's skin of the message dialog: the main and the second label side by side over
// the rectangle of the button's state, in the theme's button colours; a primary button is filled, the
// others outlined.
TwoLabelSkinFrame {
    id: skin

    readonly property bool primary: (host as TwoLabelButton)?.primary === true

    skinLogic: Core.SkinButtonQuelvo {}
    radius: height / 2
    horizontalPadding: 20
    verticalPadding: 14
    upFill: primary ? Theme.rgb(skinLogic.fillColor) : Theme.transparent
    downFill: primary ? Theme.rgb(skinLogic.fillColorDown) : Theme.accentWash
    disabledFill: Theme.disabledFill
    upStroke: Theme.rgb(skinLogic.fillColor)
    downStroke: Theme.rgb(skinLogic.fillColor)
    upStrokeWidth: primary ? 0 : 1.5
    downStrokeWidth: primary ? 0 : 1.5
    labelColor: state === "disabled" ? Theme.disabledInk : primary ? Theme.textOnAccent : Theme.accent
}
