import QtQuick
import QtQuick.Controls.Basic
import Quelvo.Core as Core
import Quelvo.Ui

// The comment thread of a post: the post's footer at the top, the comments below it (each opens
// to its replies and a reply box), and at the bottom the comment box with its send button on the
// edition's backing. Its behaviour is the comment screen's.
Rectangle {
    id: root

    required property Core.Comentarios view

    color: Theme.getAppBackgroundColor

    FooterVelisaDurvane {
        id: footer
        objectName: "footer"
        anchors.top: parent.top
        controller: root.view.footer
    }
    Rectangle {
        id: footerRule
        anchors.top: footer.bottom
        width: parent.width
        height: 1
        color: Theme.fieldBorder
    }

    ListView {
        id: lista
        objectName: "lista"
        anchors.top: footerRule.bottom
        anchors.bottom: boxBackground.top
        width: parent.width
        clip: true
        topMargin: 8
        bottomMargin: 8
        model: root.view.lista
        enabled: root.view.inputEnabled
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        delegate: ComentariosListSkin {
            width: ListView.view ? ListView.view.width : 0
        }
        ScrollBar.vertical: ScrollBar {}

        Text {
            objectName: "vazio"
            visible: lista.count === 0
            anchors.centerIn: parent
            width: parent.width * 0.75
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("COMENTARIOS_VAZIO")
            color: Theme.noteInk
            font.pixelSize: 20
        }
    }

    // The comment box on its backing, as high as the box.
    Rectangle {
        id: boxBackground
        objectName: "boxBackground"
        anchors.bottom: parent.bottom
        width: parent.width
        height: mensagem.height + 24
        color: Theme.commentBoxBackground(root.view.isVelisa)
        enabled: root.view.inputEnabled

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.fieldBorder
        }

        Rectangle {
            id: boxFrame
            x: 12
            y: 12
            width: parent.width - btnEnviar.width - 36
            height: mensagem.height
            radius: 10
            color: Theme.fieldBackground
            border.color: mensagem.area.activeFocus ? Theme.accent : Theme.fieldBorder

            TextAreaRestrictVelisaDurvane {
                id: mensagem
                objectName: "mensagem"
                width: parent.width
                height: Math.max(52, implicitHeight)
                controller: root.view.mensagem
                area.placeholderText: qsTrId("COMENTARIOS_DICA")
                area.font.pixelSize: 19
                area.color: Theme.getFontColorForTextInput
                area.leftPadding: 12
                area.rightPadding: 12
                area.topPadding: 14
                area.bottomPadding: 14
            }
        }

        TwoLabelButton {
            id: btnEnviar
            objectName: "btnEnviar"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.bottom: boxFrame.bottom
            implicitWidth: 112
            text: qsTrId("COMENTARIOS_ENVIAR")
            primary: true
            enabled: !root.view.enviando
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: root.view.btnEnviar_clickHandler()
        }
    }
}
