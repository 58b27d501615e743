import QtQuick
import QtQuick.Controls.Basic
import Quelvo.Core as Core
import Quelvo.Ui

// The message dialog: each state shows its content and controls; every control forwards
// to the dialog, which closes itself with its commit flag. The dialog is at most alertMaxHeight
// high: a longer message or terms text scrolls.
Item {
    id: root
    required property Core.Alert popup
    anchors.fill: parent

    readonly property color ink: Theme.getFontColorForLightPages
    // The height left for a message or the terms once the card's padding and controls are placed.
    readonly property real textRoom: Math.max(80, root.popup.alertMaxHeight - 2 * card.padding - card.chrome.spacing
                                                  - controls.implicitHeight)

    AlertSkin {
        id: card
        objectName: "alertCard"
        open: root.popup.isOpen
        onFadedOut: root.popup.fadeOutFinished()
        x: root.popup.x
        y: root.popup.y
        width: root.popup.width > 0 ? root.popup.width : root.width * 0.8
        onImplicitHeightChanged: root.popup.layoutReady(implicitHeight)
        Component.onCompleted: root.popup.layoutReady(implicitHeight)

        ScrollView {
            objectName: "messageArea"
            visible: root.popup.state === "Information" || root.popup.state === "Confirmation"
            width: parent.width
            height: visible ? Math.min(messageText.implicitHeight, root.textRoom) : 0
            contentWidth: availableWidth
            Text {
                id: messageText
                objectName: "message"
                width: parent.width
                text: root.popup._message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 20
                color: root.ink
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ScrollView {
            objectName: "terms"
            visible: root.popup.state === "Termo"
            width: parent.width
            height: visible ? Math.min(termsText.implicitHeight, root.textRoom) : 0
            contentWidth: availableWidth
            Text {
                id: termsText
                width: parent.width
                text: root.popup.termoMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 17
                lineHeight: 1.2
                color: root.ink
            }
        }

        Column {
            objectName: "reportForm"
            visible: root.popup.state === "cad_denunciaConteudoTexto"
            width: parent.width
            spacing: 14
            Text {
                width: parent.width
                text: qsTrId("ALERT_DENUNCIA_TITULO")
                font.pixelSize: 21
                font.weight: Font.DemiBold
                color: root.ink
            }
            Rectangle {
                width: parent.width
                height: Math.max(120, reason.implicitHeight + 16)
                radius: 8
                color: Theme.fieldBackground
                border.color: Theme.fieldBorder
                TextAreaRestrictVelisaDurvane {
                    id: reason
                    anchors.fill: parent
                    area.objectName: "textarea_dentexto"
                    anchors.margins: 8
                    area.placeholderText: qsTrId("ALERT_DENUNCIA_DICA")
                    area.font.pixelSize: 18
                    area.color: Theme.getFontColorForTextInput
                    area.onTextChanged: root.popup.textarea_dentexto = area.text
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 12
                TwoLabelButton {
                    objectName: "caddentexto_cancelar"
                    text: qsTrId("ALERT_CANCELAR")
                    onClicked: root.popup.caddentexto_cancelar_clickHandler()
                }
                TwoLabelButton {
                    objectName: "caddentexto"
                    text: qsTrId("ALERT_ENVIAR")
                    primary: true
                    onClicked: root.popup.caddentexto_clickHandler()
                }
            }
        }

        Column {
            id: controls
            width: parent.width
            spacing: 10
            visible: root.popup.state !== "cad_denunciaConteudoTexto"

            DialogButton {
                objectName: "ok"
                visible: root.popup.state === "Information" || root.popup.state === "Termo"
                width: parent.width
                primary: true
                text: root.popup.state === "Termo" ? qsTrId("ALERT_FECHAR") : qsTrId("ALERT_OK")
                onClicked: root.popup.acknowledge()
            }
            DialogButton {
                objectName: "confirm"
                visible: root.popup.state === "Confirmation"
                width: parent.width
                primary: true
                text: qsTrId("ALERT_SIM")
                onClicked: root.popup.confirm()
            }
            DialogButton {
                objectName: "newPhoto"
                visible: root.popup.state === "WhereToTakePicture"
                width: parent.width
                primary: true
                text: qsTrId("ALERT_TIRAR_FOTO")
                onClicked: root.popup.newPhoto()
            }
            DialogButton {
                objectName: "choosePhoto"
                visible: root.popup.state === "WhereToTakePicture"
                width: parent.width
                text: qsTrId("ALERT_ESCOLHER_FOTO")
                onClicked: root.popup.choosePhoto()
            }
            DialogButton {
                objectName: "cancel"
                visible: root.popup.state === "Confirmation" || root.popup.state === "WhereToTakePicture"
                width: parent.width
                text: root.popup.state === "Confirmation" ? qsTrId("ALERT_NAO") : qsTrId("ALERT_CANCELAR")
                onClicked: root.popup.cancel()
            }
        }
    }
}
