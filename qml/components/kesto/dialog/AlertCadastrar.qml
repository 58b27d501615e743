import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The login sheet, resting on the bottom edge: a message, register, log in, log in with
// Facebook (when the server offers it), and the close icon.
Item {
    id: root
    required property Core.AlertCadastrar popup
    anchors.fill: parent

    Rectangle {
        id: sheet
        objectName: "sheet"
        x: root.popup.x
        y: root.popup.y > 0 ? root.popup.y : root.height - height
        width: root.popup.width > 0 ? root.popup.width : root.width
        height: content.implicitHeight + 56
        radius: 22
        color: "#f8f8f8"
        onHeightChanged: root.popup.layoutReady(height)
        Component.onCompleted: root.popup.layoutReady(height)

        // Square off the bottom corners.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }

        Item {
            objectName: "IconeFechar"
            anchors { right: parent.right; top: parent.top; margins: 14 }
            width: 44
            height: 44
            Loader {
                anchors.fill: parent
                source: "qrc:/Quelvo/Ui/vd_icone_fechar.qml"
            }
            TapHandler { onTapped: root.popup.IconeFechar_clickHandler() }
        }

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28; topMargin: 36 }
            spacing: 14

            Text {
                objectName: "message"
                width: parent.width - 48
                text: qsTrId("CADASTRAR_MENSAGEM")
                wrapMode: Text.Wrap
                font.pixelSize: 21
                font.weight: Font.DemiBold
                color: "#262626"
            }
            Text {
                width: parent.width
                text: qsTrId("CADASTRAR_DETALHE")
                wrapMode: Text.Wrap
                font.pixelSize: 17
                color: "#6b6b6b"
                bottomPadding: 6
            }
            DialogButton {
                objectName: "btnEntrar"
                width: parent.width
                primary: true
                text: qsTrId("CADASTRAR_ENTRAR")
                onClicked: root.popup.btnEntrar_clickHandler()
            }
            DialogButton {
                objectName: "btnCadastrar"
                width: parent.width
                text: qsTrId("CADASTRAR_CADASTRAR")
                onClicked: root.popup.btnCadastrar_clickHandler()
            }
            DialogButton {
                id: facebook
                objectName: "btnEntrarFacebook"
                visible: root.popup.facebookButtonVisible
                width: parent.width
                text: qsTrId("CADASTRAR_FACEBOOK")
                contentItem: Row {
                    spacing: 12
                    anchors.centerIn: parent
                    Rectangle {
                        width: 28
                        height: 28
                        radius: 14
                        color: "#ffffff"
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            anchors.centerIn: parent
                            text: "f"
                            font.pixelSize: 22
                            font.weight: Font.Bold
                            color: "#3b5998"
                        }
                    }
                    Text {
                        text: facebook.text
                        font: facebook.font
                        color: "#ffffff"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                background: Rectangle {
                    radius: 26
                    color: facebook.down ? "#2d4373" : "#3b5998"
                }
                onClicked: root.popup.btnEntrarFacebook_clickHandler()
            }
        }
    }
}
