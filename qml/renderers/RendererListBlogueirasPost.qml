import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// One tile of the home grid: the post's picture on a card, under it the blogger's name and the
// star. A tap on the picture or the name opens the post; a tap on the star marks the blogger.
Item {
    id: tile

    required property int index
    required property string noticiaPic
    required property string nomeDaBlogueira
    required property bool favorita
    required property bool isVideo
    property real gap: 12

    signal tileTapped(int row)
    signal starTapped(int row)

    Rectangle {
        id: card
        anchors { fill: parent; margins: tile.gap / 2 }
        radius: 10
        color: Theme.homeTileCard
        clip: true

        Item {
            id: grupoImagem
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: width
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("ABRIR_POST")

            Core.ImageOrvani_01 {
                id: imgPost
                objectName: "imgPost"
                anchors.fill: parent
                skin: Theme.getImageSkin
                // Asked for once laid out, at the size of the tile's picture.
                source: width > 0 && height > 0 ? tile.noticiaPic : undefined
            }

            // A video post carries the play mark over its still.
            Rectangle {
                visible: tile.isVideo
                anchors.centerIn: parent
                width: parent.width * 0.26
                height: width
                radius: width / 2
                color: Theme.roundButtonDisc

                VideoGlyph {
                    anchors.centerIn: parent
                    width: parent.width * 0.6
                    height: width
                    ink: Theme.titleInk
                }
            }

            TapHandler {
                onTapped: tile.tileTapped(tile.index)
            }
        }

        Text {
            id: labelBlog
            objectName: "labelBlog"
            anchors {
                left: parent.left; leftMargin: 14
                right: grupoEstrela.left
                top: grupoImagem.bottom; bottom: parent.bottom
            }
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: tile.nomeDaBlogueira
            color: Theme.titleInk
            font.pixelSize: 21
            font.bold: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("ABRIR_POST")

            TapHandler {
                onTapped: tile.tileTapped(tile.index)
            }
        }

        Item {
            id: grupoEstrela
            objectName: "grupoEstrela"
            anchors { right: parent.right; top: grupoImagem.bottom; bottom: parent.bottom }
            width: height
            Accessible.role: Accessible.CheckBox
            Accessible.name: qsTrId("BOTAO_FAVORITAR")
            Accessible.checked: tile.favorita

            Image {
                id: imgEstrela
                objectName: "imgEstrela"
                anchors.centerIn: parent
                width: parent.height * 0.52
                height: width
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                source: tile.favorita ? Theme.getIconeBlogueiraFavoritada : Theme.getIconeBlogueiraNFavoritada
            }

            TapHandler {
                onTapped: tile.starTapped(tile.index)
            }
        }
    }
}
