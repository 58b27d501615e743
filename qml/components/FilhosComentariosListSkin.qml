import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// One reply under its comment: the author, the time, the message, the like count with the heart
// and the report icon. Its behaviour is the reply item's, which belongs to the replies' row.
Rectangle {
    id: root

    required property Core.FilhosComentariosListSkin item
    required property string nome
    required property string tempo
    required property string mensagem
    required property string likes
    required property bool eu_curti

    implicitHeight: meuTudao.implicitHeight + 20
    radius: 10
    color: Theme.replyBackground

    Item {
        id: meuTudao
        x: 14
        y: 10
        width: parent.width - 28
        implicitHeight: Math.max(body.implicitHeight, actions.implicitHeight)

        Column {
            id: body
            width: parent.width - actions.width - 10
            spacing: 4
            Row {
                width: parent.width
                spacing: 8
                Text {
                    id: author
                    width: Math.min(implicitWidth, parent.width - when.implicitWidth - 8)
                    text: root.nome
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.titleInk
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
                Text {
                    id: when
                    anchors.baseline: author.baseline
                    text: root.tempo
                    textFormat: Text.PlainText
                    color: Theme.noteInk
                    font.pixelSize: 15
                }
            }
            Text {
                width: parent.width
                text: root.mensagem
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.getFontColorForLightPages
                font.pixelSize: 18
                lineHeight: 1.15
            }
        }

        Column {
            id: actions
            anchors.right: parent.right
            spacing: 2
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2
                Loader {
                    objectName: "coracaoVD"
                    width: 34
                    height: 34
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("COMENTARIOS_CURTIR")
                    Component.onCompleted: setSource("vd_icone_coracao.qml", { "controller": root.item.coracaoVD })
                }
                Text {
                    objectName: "likes"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.likes
                    textFormat: Text.PlainText
                    color: root.eu_curti ? Theme.accent : Theme.noteInk
                    font.pixelSize: 16
                }
            }
            Loader {
                objectName: "denunciaVD"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("COMENTARIOS_DENUNCIAR")
                Component.onCompleted: setSource("vd_icone_denuncia.qml", { "controller": root.item.denunciaVD })
            }
        }
    }
}
