import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// One comment of the thread: the author (a blogger's with the still mark), the time and the
// message, the like count with the heart, the reply count and the report icon. A tap on the
// comment opens it ("aberto"): its replies, then a box to answer it; another tap closes it. Its
// behaviour is the comment item's, which belongs to the comment's row, so a view made again for
// the row shows the same.
Item {
    id: root

    required property Core.ComentariosListSkin item
    required property string nome
    required property string tempo
    required property string mensagem
    required property string likes
    required property string comentarios
    required property bool eu_curti
    required property bool eu_comentei
    required property bool isBlogueira

    readonly property bool aberto: item.state === "aberto"

    implicitHeight: card.height + 12

    Rectangle {
        id: card
        x: 12
        y: 6
        width: parent.width - 24
        height: column.implicitHeight + 24
        radius: 14
        color: Theme.commentItemBackground(root.item.isVelisa)

        Column {
            id: column
            x: 14
            y: 12
            width: parent.width - 28
            spacing: 10

            Item {
                id: meuTudao
                objectName: "meuTudao"
                width: parent.width
                implicitHeight: Math.max(nomeDoAmigo.height + texts.implicitHeight, 46)

                // The author's disc: the still mark for a blogger, the initial otherwise.
                Rectangle {
                    id: disc
                    width: 46
                    height: 46
                    radius: 23
                    color: Theme.commentAuthorDisc
                    Text {
                        anchors.centerIn: parent
                        visible: !root.isBlogueira
                        text: root.nome.length > 0 ? root.nome.charAt(0).toUpperCase() : ""
                        textFormat: Text.PlainText
                        color: Theme.textOnAccent
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                    }
                    Loader {
                        anchors.centerIn: parent
                        width: 34
                        height: 34
                        active: root.isBlogueira
                        source: "vd_logo_parado.qml"
                    }
                }

                Row {
                    id: nomeDoAmigo
                    x: disc.width + 12
                    width: parent.width - x - actions.width - 8
                    spacing: 8
                    Text {
                        id: author
                        width: Math.min(implicitWidth, parent.width - when.implicitWidth - 8)
                        text: root.nome
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.titleInk
                        font.pixelSize: 19
                        font.weight: Font.DemiBold
                    }
                    Text {
                        id: when
                        anchors.baseline: author.baseline
                        text: root.tempo
                        textFormat: Text.PlainText
                        color: Theme.noteInk
                        font.pixelSize: 16
                    }
                }
                Column {
                    id: texts
                    x: nomeDoAmigo.x
                    y: nomeDoAmigo.height + 4
                    width: nomeDoAmigo.width
                    spacing: 8
                    Text {
                        objectName: "mensagem"
                        width: parent.width
                        text: root.mensagem
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.getFontColorForLightPages
                        font.pixelSize: 19
                        lineHeight: 1.15
                    }
                    Row {
                        spacing: 6
                        visible: root.comentarios.length > 0 || root.aberto
                        Loader {
                            width: 22
                            height: 22
                            anchors.verticalCenter: parent.verticalCenter
                            Component.onCompleted: setSource("vd_icone_balao.qml", { "cheio": root.eu_comentei })
                        }
                        Text {
                            objectName: "comentarios"
                            text: (root.comentarios.length > 0 ? root.comentarios + " " : "")
                                  + qsTrId("COMENTARIOS_RESPOSTAS")
                            textFormat: Text.PlainText
                            color: Theme.noteInk
                            font.pixelSize: 16
                        }
                    }
                }

                MouseArea {
                    objectName: "abreFecha"
                    x: 0
                    width: parent.width - actions.width
                    height: parent.height
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("COMENTARIOS_RESPONDER_DICA")
                    onClicked: root.item.toggle()
                }

                Column {
                    id: actions
                    anchors.right: parent.right
                    spacing: 4
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2
                        Loader {
                            objectName: "coracaoVD"
                            width: 38
                            height: 38
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTrId("COMENTARIOS_CURTIR")
                            Component.onCompleted: setSource("vd_icone_coracao.qml", { "controller": root.item.coracaoVD })
                        }
                        Text {
                            objectName: "likes"
                            visible: root.likes.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.likes
                            textFormat: Text.PlainText
                            color: root.eu_curti ? Theme.accent : Theme.noteInk
                            font.pixelSize: 17
                        }
                    }
                    Loader {
                        objectName: "denunciaVD"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 30
                        height: 30
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId("COMENTARIOS_DENUNCIAR")
                        Component.onCompleted: setSource("vd_icone_denuncia.qml", { "controller": root.item.denunciaVD })
                    }
                }
            }

            // The replies and the reply box, while the comment is open.
            Column {
                id: meusFilhos
                objectName: "meusFilhos"
                visible: root.aberto
                x: disc.width + 12
                width: parent.width - x
                spacing: 8

                Column {
                    id: listaDeFilhos
                    objectName: "listaDeFilhos"
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.aberto ? root.item.respostas : null
                        delegate: FilhosComentariosListSkin {
                            width: parent ? parent.width : 0
                        }
                    }
                }

                Row {
                    id: boxEnviar
                    objectName: "boxEnviar"
                    width: parent.width
                    spacing: 8
                    TextInputRestrictVelisaDurvane {
                        id: resposta
                        objectName: "mensagem"
                        width: parent.width - enviar.width - 8
                        controller: root.item.mensagem
                        maximumLength: root.item.mensagem.maxChars
                        placeholderText: qsTrId("COMENTARIOS_RESPONDER_DICA")
                        font.pixelSize: 18
                    }
                    TwoLabelButton {
                        id: enviar
                        objectName: "enviarResposta"
                        anchors.verticalCenter: resposta.verticalCenter
                        implicitWidth: 110
                        text: qsTrId("COMENTARIOS_ENVIAR")
                        primary: true
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        onClicked: root.item.enviarResposta()
                    }
                }
            }
        }
    }
}
