import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The date spinner's arrows: the labels side by side, the edition's colour only while pressed or disabled.
TwoLabelSkinFrame {
    skinLogic: Core.SkinButtonDatePickerUP {}
    radius: 6
    horizontalPadding: 8
    verticalPadding: 4
    labelColor: state === "up" || state === "over" ? Theme.rgb(skinLogic.fillColor) : Theme.getFontColorForDarkPages
}
