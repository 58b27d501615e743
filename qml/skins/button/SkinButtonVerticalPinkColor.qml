import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A pink two-label button: the main label above the second.
TwoLabelSkinFrame {
    skinLogic: Core.SkinButtonVerticalPinkColor {}
    labelColor: Theme.getFontColorForDarkPages
}
