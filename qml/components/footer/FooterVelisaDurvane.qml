import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The bar under a post: the title group (title and time), the icon row with the like, comment,
// save and see-post buttons, and, in the network edition, the blog strip with the blog's picture
// and name. Its behaviour is the footer controller's.
Rectangle {
    id: footer

    required property Core.FooterVelisaDurvane controller
    readonly property real upperHeight: grupoDoTitulo.height + paiDosIcones.height

    width: parent ? parent.width : implicitWidth
    implicitWidth: 480
    implicitHeight: column.implicitHeight
    color: Theme.footerBackground

    component FooterButton: Loader {
        required property string symbol
        required property Core.DrawnButton button
        required property int place

        // The icon row is as high as a button.
        width: parent ? parent.height : 0
        height: width
        x: parent ? (place + 0.5) * parent.width / 4 - width / 2 : 0
        Component.onCompleted: setSource(symbol + ".qml", { "controller": button })
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        Item {
            id: grupoDoTitulo
            objectName: "grupoDoTitulo"
            visible: !footer.controller.escondeGrupoDoTitulo
            width: parent.width
            height: footer.controller.grupoDoTituloCollapsed ? 0 : titleColumn.implicitHeight + 18
            clip: true

            Column {
                id: titleColumn
                x: 22
                y: 12
                width: parent.width - 44
                spacing: 2

                Text {
                    id: tituloo
                    width: parent.width
                    text: footer.controller.titulo
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.footerTitle
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                }
                Text {
                    id: tempo
                    width: parent.width
                    text: footer.controller.txt_tempo
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.footerNote
                    font.pixelSize: 18
                }
            }
        }

        Item {
            id: paiDosIcones
            width: parent.width
            height: footer.controller._meuTamanho

            FooterButton {
                objectName: "btn_coracao"
                symbol: "vd_btn_coracao_vert"
                button: footer.controller.btn_coracao
                place: 0
            }
            FooterButton {
                objectName: "btn_balao"
                symbol: "vd_btn_balao_vert"
                button: footer.controller.btn_balao
                place: 1
            }
            FooterButton {
                objectName: "btn_estrela"
                symbol: "vd_btn_estrela_vert"
                button: footer.controller.btn_estrela
                place: 2
            }
            FooterButton {
                objectName: "btn_ver_post"
                symbol: "vd_btn_ver_post"
                button: footer.controller.btn_ver_post
                place: 3
            }

            Component.onCompleted: footer.controller.iconRowCompleted(width)
        }

        Rectangle {
            id: footerQuelvo
            objectName: "footerQuelvo"
            visible: footer.controller.footerQuelvoVisible
            enabled: visible
            width: parent.width
            // 30% of the whole bar.
            height: visible ? Math.round(footer.upperHeight * 0.3 / 0.7) : 0
            color: Theme.footerStrip

            Row {
                x: 22
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14

                Rectangle {
                    id: imgBlogg
                    visible: footer.controller.imgBloggVisible
                    anchors.verticalCenter: parent.verticalCenter
                    width: footerQuelvo.height * 0.7
                    height: width
                    radius: 6
                    color: Theme.footerPictureWell
                    border.color: Theme.footerPictureRing
                    border.width: 1

                    Core.ImageDisplay {
                        anchors.fill: parent
                        anchors.margins: 2
                        // A QImage, which the linter's type data cannot name.
                        image: footer.controller.blogPicture // qmllint disable
                    }
                }
                Row {
                    id: byNome
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Text {
                        id: by
                        text: qsTrId("POR")
                        color: Theme.footerNote
                        font.pixelSize: 18
                    }
                    Text {
                        id: nomeBlog
                        width: Math.min(implicitWidth, footerQuelvo.width - imgBlogg.width - by.width - 80)
                        text: footer.controller.nome_blog
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.footerTitle
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }

    Component.onCompleted: controller.creationComplete()
}
