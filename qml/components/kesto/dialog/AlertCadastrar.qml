import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The login sheet, resting on the bottom edge in the dialogs' skin: a message, register, log in,
// log in with Facebook (when the server offers it), and the close icon.
Item {
    id: root
    required property Core.AlertCadastrar popup
    anchors.fill: parent

    AlertSkin {
        id: sheet
        objectName: "sheet"
        open: root.popup.isOpen
        onFadedOut: root.popup.fadeOutFinished()
        x: root.popup.x
        y: root.popup.y > 0 ? root.popup.y : root.height - height
        width: root.popup.width > 0 ? root.popup.width : root.width
        height: implicitHeight
        radius: 22
        squareBottom: true
        padding: 28
        onHeightChanged: root.popup.layoutReady(height)
        Component.onCompleted: root.popup.layoutReady(height)

        Item {
            width: parent.width
            height: 8
        }
        Text {
            objectName: "message"
            width: parent.width - 48
            text: qsTrId("CADASTRAR_MENSAGEM")
            wrapMode: Text.Wrap
            font.pixelSize: 21
            font.weight: Font.DemiBold
            color: Theme.titleInk
        }
        Text {
            width: parent.width
            text: qsTrId("CADASTRAR_DETALHE")
            wrapMode: Text.Wrap
            font.pixelSize: 17
            color: Theme.getFontColorForLightPages
        }
        Column {
            width: parent.width
            spacing: 14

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
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 12
                        Image {
                            objectName: "facebookIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 30
                            height: 30
                            sourceSize.width: 60
                            sourceSize.height: 60
                            smooth: true
                            source: Theme.getButtonFacebookLogo
                            // Dimmed while the button is held down.
                            opacity: facebook.down ? 0.6 : 1
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: facebook.text
                            font: facebook.font
                            color: Theme.getButtonFacebookFontColor
                        }
                    }
                }
                background: Rectangle {
                    radius: 26
                    color: !facebook.enabled ? Theme.getButtonFacebookDisabledBackgroundColor
                           : facebook.down ? Theme.getButtonFacebookDownBackgroundColor
                           : Theme.getButtonFacebookBackgroundColor
                }
                onClicked: root.popup.btnEntrarFacebook_clickHandler()
            }
        }
    }

    // The close icon, over the sheet's top right corner.
    Item {
        objectName: "IconeFechar"
        x: sheet.x + sheet.width - width - 14
        y: sheet.y + 14
        width: 44
        height: 44
        opacity: sheet.opacity
        Loader {
            anchors.fill: parent
            Component.onCompleted: setSource("qrc:/Quelvo/Ui/vd_icone_fechar.qml", { "color": Theme.titleInk })
        }
        TapHandler { onTapped: root.popup.IconeFechar_clickHandler() }
    }
}
