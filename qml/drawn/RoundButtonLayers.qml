import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A circular drawn button in its 100 x 100 box: the disc, the press highlight `fundo` and the icon
// given as content (drawn in a 48 x 48 box), at the opacity the button's state gives it.
DesignBox {
    id: layers

    required property Core.DisablableDrawnButton button
    default property alias icone: iconeLayer.data

    designWidth: 100
    designHeight: 100

    Rectangle {
        id: disc
        anchors.fill: parent
        anchors.margins: 4
        radius: width / 2
        color: Theme.roundButtonDisc
        border.color: Theme.roundButtonBorder
        border.width: 2
    }
    Rectangle {
        id: fundo
        anchors.fill: disc
        radius: width / 2
        color: Theme.roundButtonPress
        opacity: layers.button.fundoOpacity
    }
    Item {
        id: iconeLayer
        anchors.centerIn: parent
        width: 52
        height: 52
        opacity: layers.button.iconeOpacity
    }
}
