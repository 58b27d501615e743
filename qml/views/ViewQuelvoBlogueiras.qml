import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The bloggers list: the search box with its search button over the list of bloggers, and the
// empty-list note while the list is empty.
Rectangle {
    id: screen

    required property Core.ViewQuelvoBlogueiras view

    color: Theme.getAppBackgroundColor
    enabled: view.inputEnabled

    Item {
        id: barraBusca
        objectName: "barraBusca"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 96

        Rectangle {
            id: campo
            anchors {
                left: parent.left; leftMargin: 20
                right: btnBuscar.left; rightMargin: 12
                verticalCenter: parent.verticalCenter
            }
            height: 60
            radius: height / 2
            color: Theme.fieldBackground
            border.width: search.activeFocus ? 2 : 1
            border.color: search.activeFocus ? Theme.accent : Theme.fieldBorder

            TextInputRestrictVelisaDurvane {
                id: search
                objectName: "search"
                anchors { fill: parent; leftMargin: 22; rightMargin: 22 }
                skin: Core.SkinDefaultTextInput {}
                font.pixelSize: 24
                placeholderText: qsTrId("BUSCAR_BLOGUEIRA")
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTrId("BUSCAR_BLOGUEIRA")
                onTextChanged: screen.view.search = text
                onEnter: screen.view.btnBuscar_clickHandler()
            }
        }

        Rectangle {
            id: btnBuscar
            objectName: "btnBuscar"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 60
            height: 60
            radius: 30
            color: buscarTap.pressed ? Theme.accentDown : Theme.accent
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("BOTAO_BUSCAR_BLOGUEIRA")

            Loader {
                anchors.centerIn: parent
                width: 34
                height: 34
                Component.onCompleted: setSource("vd_icone_lupa.qml", { "color": Theme.textOnAccent })
            }
            TapHandler {
                id: buscarTap
                onTapped: screen.view.btnBuscar_clickHandler()
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.fieldBorder
        }
    }

    Text {
        id: lblMensagem2
        objectName: "lblMensagem2"
        visible: screen.view.lblMensagem2Visible
        anchors { left: parent.left; right: parent.right; top: barraBusca.bottom; margins: 36 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: screen.view.lblMensagem2
        color: Theme.noteInk
        font.pixelSize: 24
    }

    ListView {
        id: blogueirasList
        objectName: "blogueirasList"
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: lblMensagem2.visible ? lblMensagem2.bottom : barraBusca.bottom
        }
        clip: true
        model: screen.view.blogueirasList
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: RendererListBlogueiras {
            width: ListView.view.width
            onRowTapped: row => screen.view.row_clickHandler(row)
            onStarTapped: row => screen.view.imagemDaEstrela_clickHandler(row)
        }
    }
}
