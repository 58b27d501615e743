import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// The password recovery screen: the logo, a short explanation, the e-mail input and the send button.
// Once the input is tapped the logo gives its room to the keyboard.
Rectangle {
    id: page
    objectName: "rctPage"

    required property Core.ViewRecuperarSenha view

    color: Theme.getAppBackgroundColor

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * form.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: 40
            y: 36
            width: parent.width - 2 * x
            spacing: 18

            AccountLogo {
                objectName: "homeLoginPic"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 300)
                height: 110
                visible: page.view.currentState === "inicial"
                path: page.view.homeLoginPic
            }
            Text {
                objectName: "label"
                width: parent.width
                text: qsTrId("RECUPERAR_TEXTO")
                wrapMode: Text.Wrap
                font.pixelSize: 19
                lineHeight: 1.2
                color: Theme.getFontColorForLightPages
            }
            SkinnedTextInput {
                id: userEmail
                objectName: "userEmail"
                width: parent.width
                placeholderText: qsTrId("RECUPERAR_EMAIL")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                Accessible.name: placeholderText
                onActiveFocusChanged: {
                    if (activeFocus)
                        page.view.userEmail_clickHandler()
                }
            }
            T.Button {
                id: btnEnviar
                objectName: "btnEnviar"
                width: parent.width
                text: qsTrId("RECUPERAR_ENVIAR")
                font.pixelSize: 21
                font.weight: Font.DemiBold
                contentItem: SkinButtonDefault { host: btnEnviar }
                onClicked: page.view.btnEnviar_clickHandler(userEmail.text)
            }
        }
    }
}
