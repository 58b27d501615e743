import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A green two-label button: the labels side by side.
TwoLabelSkinFrame {
    skinLogic: Core.SkinButtonGreenColor {}
    labelColor: Theme.getFontColorForDarkPages
}
