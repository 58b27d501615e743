import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The shared layout of the two retry dialogs: the try-again view, or the gears while the
// failed requests are sent again.
Item {
    id: root
    required property Core.AlertRetryBase popup
    anchors.fill: parent

    AlertSkin {
        objectName: "retryCard"
        open: root.popup.isOpen
        onFadedOut: root.popup.fadeOutFinished()
        x: root.popup.x
        y: root.popup.y
        width: root.popup.width > 0 ? root.popup.width : root.width * 0.9
        // Only the dialogs' first skin has an outline; they wear it until their creation completes.
        outlineColor: root.popup.skinClass === "AlertConexaoSkin" ? Theme.retryOutline : Theme.transparent
        onImplicitHeightChanged: root.popup.layoutReady(implicitHeight)
        Component.onCompleted: root.popup.layoutReady(implicitHeight)

        Column {
            objectName: "tentarNovamente"
            visible: !root.popup.waiting
            width: parent.width
            spacing: 18

            Text {
                width: parent.width
                text: root.popup.labeltext
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 20
                color: Theme.getFontColorForLightPages
                horizontalAlignment: Text.AlignHCenter
            }
            DialogButton {
                objectName: "ehPraOutro"
                width: parent.width
                primary: true
                text: qsTrId("ALERT_TENTAR_NOVAMENTE")
                onClicked: root.popup.ehPraOutro_clickHandler()
            }
            DialogButton {
                objectName: "cancelar"
                visible: root.popup.canCancel
                width: parent.width
                text: qsTrId("ALERT_CANCELAR")
                onClicked: root.popup.cancelar_clickHandler()
            }
        }

        Item {
            objectName: "processandoGroup"
            visible: root.popup.waiting
            width: parent.width
            height: visible ? 150 : 0
            Loader {
                objectName: "processandoIcon"
                anchors.centerIn: parent
                width: 120
                height: 105
                active: parent.visible
                source: "qrc:/Quelvo/Ui/carregandoEngrenagensBoca.qml"
            }
        }
    }
}
