import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A grey two-label button: the labels side by side.
TwoLabelSkinFrame {
    skinLogic: Core.SkinButtonGreyColor {}
    labelColor: Theme.getFontColorForDarkPages
}
