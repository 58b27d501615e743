import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A see-through two-label button: the main label in the row paidetodos, the second beside it; nothing shows while disabled.
TwoLabelSkinFrame {
    skinLogic: Core.SkinButtonTransparentData {}
    looseIcon: true
    labelColor: Theme.getFontColorForLightPages
}
