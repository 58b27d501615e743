import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// The login screen: the logo, user name and password, the enter button, then the forgotten-password
// link, the Facebook login (when the server offers it) and the registration link. While a stored
// login is repeated the logo stands alone; once an input is tapped the form stands alone.
Rectangle {
    id: rctPage
    objectName: "rctPage"

    required property Core.ViewLogin view
    readonly property string viewState: view.currentState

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
                id: homeLoginPic
                objectName: "homeLoginPic"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 300)
                height: 110
                visible: rctPage.viewState !== "focus"
                path: rctPage.view.homeLoginPic
            }

            TextInputRestrictVelisaDurvane {
                id: userName
                objectName: "userName"
                width: parent.width
                visible: rctPage.viewState !== "auto"
                placeholderText: qsTrId("LOGIN_USUARIO")
                Accessible.name: placeholderText
                onActiveFocusChanged: {
                    if (activeFocus)
                        rctPage.view.input_clickHandler()
                }
            }
            TextInputRestrictVelisaDurvane {
                id: password
                objectName: "password"
                width: parent.width
                visible: rctPage.viewState !== "auto"
                sensitive: true
                placeholderText: qsTrId("LOGIN_SENHA")
                Accessible.name: placeholderText
                onActiveFocusChanged: {
                    if (activeFocus)
                        rctPage.view.input_clickHandler()
                }
            }
            T.Button {
                id: btnEntrar
                objectName: "btnEntrar"
                width: parent.width
                visible: rctPage.viewState !== "auto"
                text: qsTrId("LOGIN_ENTRAR")
                font.pixelSize: 21
                font.weight: Font.DemiBold
                contentItem: SkinButtonDefault { host: btnEntrar }
                onClicked: rctPage.view.btnEntrar_clickHandler(userName.text, password.text)
            }

            T.Button {
                id: forgottenPwd
                objectName: "forgottenPwd"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("LOGIN_ESQUECI_SENHA")
                font.pixelSize: 18
                contentItem: SkinButtonDefaultTranslucentFontBlack { host: forgottenPwd }
                onClicked: rctPage.view.forgottenPwd_clickHandler()
            }

            // Between the form and the other ways in.
            Row {
                width: parent.width
                spacing: 14
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: (parent.width - orText.width) / 2 - parent.spacing
                    height: 1
                    color: Theme.fieldBorder
                }
                Text {
                    id: orText
                    text: qsTrId("LOGIN_OU")
                    font.pixelSize: 16
                    color: Theme.getFontColorForLightPages
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: (parent.width - orText.width) / 2 - parent.spacing
                    height: 1
                    color: Theme.fieldBorder
                }
            }

            T.Button {
                id: btnEntrarFacebook
                objectName: "btnEntrarFacebook"
                width: parent.width
                visible: rctPage.view.facebookButtonVisible
                text: qsTrId("LOGIN_FACEBOOK")
                font.pixelSize: 20
                icon.source: Theme.getButtonFacebookLogo
                icon.width: 30
                icon.height: 30
                contentItem: SkinButtonFacebook { host: btnEntrarFacebook }
                onClicked: rctPage.view.btnEntrarFacebook_clickHandler()
            }
            T.Button {
                id: btnCadastrar
                objectName: "btnCadastrar"
                width: parent.width
                text: qsTrId("LOGIN_CADASTRAR")
                font.pixelSize: 20
                contentItem: SkinButtonCadastrar { host: btnCadastrar }
                onClicked: rctPage.view.btnCadastrar_clickHandler()
            }
        }
    }
}
