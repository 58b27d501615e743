import QtQuick
import Quelvo.Core as Core

// One page of the media carousel: the item's picture through the image component, as wide as the
// application (the page width) and as high as the page, in the skin of the theme in force.
Item {
    id: page

    required property int index
    // The address to load (the item's `imagem`, "undefined" without one).
    required property string imagem
    property real meuRootWidth: width

    objectName: "page"

    Rectangle {
        anchors.fill: parent
        color: Theme.carouselBackground
    }

    Core.ImageOrvani_01 {
        id: imagem
        objectName: "imagem"
        anchors.centerIn: parent
        width: page.meuRootWidth
        height: page.height
        skin: Theme.getImageSkin
        source: page.imagem
    }
}
