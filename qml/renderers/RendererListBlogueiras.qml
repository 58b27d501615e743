import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// One row of the bloggers list, without a background of its own: the blogger's framed picture
// and the name (a tap opens the blogger's posts), and the star at the end (a tap marks the blogger).
Item {
    id: row

    required property int index
    required property string blogueiraPic
    required property string nomeDaBlogueira
    required property bool favorita

    signal rowTapped(int row)
    signal starTapped(int row)

    height: 112

    Item {
        id: grupoBlogueira
        objectName: "grupoBlogueira"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: grupoEstrela.left }
        Accessible.role: Accessible.Button
        Accessible.name: row.nomeDaBlogueira

        Rectangle {
            id: moldura
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: 80
            height: 80
            color: Theme.accentWash

            Core.ImageOrvani_01 {
                objectName: "imagemBlogueira"
                anchors.fill: parent
                skin: Theme.getImageSkin
                // Asked for once laid out, at the size of its frame.
                source: width > 0 && height > 0 ? row.blogueiraPic : undefined
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.transparent
                border.color: Theme.fieldBorder
            }
        }

        Text {
            anchors {
                left: moldura.right; leftMargin: 20
                right: parent.right
                verticalCenter: parent.verticalCenter
            }
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.nomeDaBlogueira
            color: Theme.titleInk
            font.pixelSize: 25
        }

        TapHandler {
            onTapped: row.rowTapped(row.index)
        }
    }

    Item {
        id: grupoEstrela
        objectName: "grupoEstrela"
        anchors { right: parent.right; rightMargin: 8; top: parent.top; bottom: parent.bottom }
        width: 96
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTrId("BOTAO_FAVORITAR")
        Accessible.checked: row.favorita

        Image {
            id: imagemDaEstrela
            objectName: "imagemDaEstrela"
            anchors.centerIn: parent
            width: 48
            height: 48
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: row.favorita ? Theme.getIconeBlogueiraFavoritada : Theme.getIconeBlogueiraNFavoritada
        }
        TapHandler {
            onTapped: row.starTapped(row.index)
        }
    }

    Rectangle {
        anchors { left: parent.left; leftMargin: 120; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.fieldBorder
    }
}
