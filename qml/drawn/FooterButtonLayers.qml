import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// A footer button in its 100 x 100 box: the press highlight `fundo`, the icon given as content
// (drawn in a 48 x 48 box) and the caption `texto` under it.
DesignBox {
    id: layers

    required property Core.CaptionDrawnButton button
    default property alias icone: iconeLayer.data

    designWidth: 100
    designHeight: 100

    Rectangle {
        id: fundo
        anchors.fill: parent
        radius: 16
        color: Theme.symbolPress
        opacity: layers.button.fundoOpacity
    }
    Item {
        id: iconeLayer
        x: 24
        y: 8
        width: 52
        height: 52
    }
    Text {
        id: texto
        x: 2
        y: 64
        width: 96
        height: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 13
        font.pixelSize: 19
        font.weight: Font.DemiBold
        color: Theme.symbolCaption
        text: layers.button.texto
        opacity: layers.button.textoOpacity
    }
}
