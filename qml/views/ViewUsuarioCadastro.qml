import QtQuick
import QtQuick.Templates as T
import Quelvo.Core as Core
import Quelvo.Ui

// The registration and profile form: name, e-mail, birth date (chosen in a callout), password and its
// confirmation (hidden for a Facebook user), gender, the terms row of a new registration, and the
// register or save button.
Item {
    id: rctPage
    objectName: "rctPage"

    required property Core.ViewUsuarioCadastro view

    BackgroundFill {
        id: rctPageAction
        objectName: "rctPageAction"
    }

    ScrollerSkinVelisa {
        id: scrollerSkin
    }

    Flickable {
        id: scrllr
        objectName: "scrllr"
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * form.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: scrollerSkin.verticalScrollBar
        T.ScrollBar.horizontal: scrollerSkin.horizontalScrollBar

        Column {
            id: form
            x: 40
            y: 28
            width: parent.width - 2 * x
            spacing: 14

            Text {
                width: parent.width
                objectName: "title"
                // A profile is titled as the side menu's item that opens it.
                text: rctPage.view.currentState === "normal" ? qsTrId("MENU_BUTTON_2") : qsTrId("TITULO_CADASTRO")
                font.pixelSize: 26
                font.weight: Font.DemiBold
                color: Theme.titleInk
            }

            TextInputRestrictVelisaDurvane {
                id: userLogin
                objectName: "userLogin"
                width: parent.width
                controller: rctPage.view.userLogin
                placeholderText: qsTrId("FORM_NOME")
                Accessible.name: placeholderText
            }
            TextInputRestrictVelisaDurvane {
                id: userEmail
                objectName: "userEmail"
                width: parent.width
                controller: rctPage.view.userEmail
                enabled: rctPage.view.userEmailEnabled
                opacity: enabled ? 1 : 0.6
                placeholderText: qsTrId("FORM_EMAIL")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                Accessible.name: placeholderText
            }
            // The birth date is chosen in the callout; a tap anywhere on the field opens it.
            Item {
                id: groupNasc
                objectName: "groupNasc"
                width: parent.width
                height: userNasc.height

                TextInputRestrictVelisaDurvane {
                    id: userNasc
                    objectName: "userNasc"
                    width: parent.width
                    controller: rctPage.view.userNasc
                    readOnly: true
                    placeholderText: qsTrId("FORM_DATA")
                    Accessible.name: placeholderText
                }
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("FORM_DATA")
                    onClicked: {
                        const corner = groupNasc.mapToItem(null, 0, 0)
                        rctPage.view.userNasc_clickHandler(Qt.rect(corner.x, corner.y, groupNasc.width,
                                                                    groupNasc.height))
                    }
                }
            }
            TextInputRestrictVelisaDurvane {
                id: userSenha
                objectName: "userSenha"
                width: parent.width
                visible: rctPage.view.passwordFieldsVisible
                controller: rctPage.view.userSenha
                sensitive: true
                placeholderText: qsTrId("FORM_SENHA")
                Accessible.name: placeholderText
            }
            TextInputRestrictVelisaDurvane {
                id: userSenhaC
                objectName: "userSenhaC"
                width: parent.width
                visible: rctPage.view.passwordFieldsVisible
                controller: rctPage.view.userSenhaC
                sensitive: true
                placeholderText: qsTrId("FORM_SENHA_CONFIRMA")
                Accessible.name: placeholderText
            }

            Text {
                text: qsTrId("FORM_SEXO")
                font.pixelSize: 17
                color: Theme.formCaption
            }
            Row {
                id: sexualidade
                objectName: "sexualidade"
                spacing: 28

                component Choice: T.RadioButton {
                    id: choice
                    required property string option
                    required property Core.ViewUsuarioCadastro screen
                    checked: screen.sexualidade === option
                    font.pixelSize: 19
                    spacing: 10
                    implicitWidth: implicitIndicatorWidth + spacing + implicitContentWidth
                    implicitHeight: 44
                    Accessible.name: text
                    onClicked: screen.sexualidade = option
                    indicator: Rectangle {
                        x: 0
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 26
                        implicitHeight: 26
                        radius: 13
                        color: Theme.fieldBackground
                        border.width: 2
                        border.color: choice.checked ? Theme.choiceMark : Theme.choiceRing
                        Rectangle {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            radius: 6
                            color: Theme.choiceMark
                            visible: choice.checked
                        }
                    }
                    contentItem: Text {
                        leftPadding: choice.indicator.width + choice.spacing
                        verticalAlignment: Text.AlignVCenter
                        text: choice.text
                        font: choice.font
                        color: Theme.getFontColorForLightPages
                    }
                }

                Choice {
                    id: sexFeminino
                    objectName: "sexFeminino"
                    option: "sexFeminino"
                    screen: rctPage.view
                    text: qsTrId("FORM_FEMININO")
                }
                Choice {
                    id: sexMasculino
                    objectName: "sexMasculino"
                    option: "sexMasculino"
                    screen: rctPage.view
                    text: qsTrId("FORM_MASCULINO")
                }
            }

            Row {
                id: groupTermos
                objectName: "groupTermos"
                visible: rctPage.view.groupTermosVisible
                height: visible ? implicitHeight : 0
                spacing: 12

                T.CheckBox {
                    id: userTermosCheckBox
                    objectName: "userTermosCheckBox"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: rctPage.view.termsTicked
                    implicitWidth: 30
                    implicitHeight: 30
                    Accessible.name: qsTrId("FORM_TERMOS")
                    onToggled: rctPage.view.termsTicked = checked
                    indicator: Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: userTermosCheckBox.checked ? Theme.choiceMark : Theme.fieldBackground
                        border.width: 2
                        border.color: userTermosCheckBox.checked ? Theme.choiceMark : Theme.choiceRing
                        Text {
                            anchors.centerIn: parent
                            text: "✓"
                            font.pixelSize: 20
                            font.weight: Font.Bold
                            color: Theme.textOnAccent
                            visible: userTermosCheckBox.checked
                        }
                    }
                }
                Text {
                    objectName: "termsLabel"
                    width: form.width - userTermosCheckBox.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("FORM_TERMOS")
                    wrapMode: Text.Wrap
                    font.pixelSize: 18
                    font.underline: true
                    color: Theme.accent
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    MouseArea {
                        anchors.fill: parent
                        onClicked: rctPage.view.showTermMessage()
                    }
                }
            }

            T.Button {
                id: btnCadastrar
                objectName: "btnCadastrar"
                width: parent.width
                text: rctPage.view.buttonLabel
                enabled: rctPage.view.buttonEnabled
                font.pixelSize: 21
                font.weight: Font.DemiBold
                Accessible.name: text
                contentItem: SkinButtonDefault { host: btnCadastrar }
                onClicked: rctPage.view.botaoCadastrar(userSenha.text, userSenhaC.text)
            }
        }
    }
}
