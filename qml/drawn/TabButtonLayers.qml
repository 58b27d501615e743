import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A feed tab in its 120 x 64 box: the press highlight `fundo` and the icon layer `btn_fotos_on`
// given as content (drawn in a 48 x 48 box).
DesignBox {
    id: layers

    required property Core.DisablableDrawnButton button
    default property alias btn_fotos_on: iconLayer.data

    designWidth: 120
    designHeight: 64

    Rectangle {
        id: fundo
        anchors.fill: parent
        radius: 12
        color: Theme.symbolPress
        opacity: layers.button.fundoOpacity
    }
    Item {
        id: iconLayer
        anchors.centerIn: parent
        width: 48
        height: 48
        opacity: layers.button.iconeOpacity
    }
}
