import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The footer's favourite button: the main label above the second, a background only while pressed or disabled.
TwoLabelSkinFrame {
    skinLogic: Core.SkinButtonVerticalFooterVelisaDurvaneFavorito {}
    labelColor: Theme.getFontColorForLightPages
}
