import QtQuick
import Quelvo.Core as Core

// The version lid: the logo and the two texts, on the edition's colour, with no way out.
Rectangle {
    id: root
    required property Core.ViewTampa view
    color: view.corDinamica

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: 28

        Loader {
            objectName: "homeLoginPic"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 58
            source: "qrc:/Quelvo/Ui/vd_logo_full.qml"
        }
        Text {
            objectName: "tampatxt"
            width: parent.width
            text: root.view.tampatxt
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 22
            lineHeight: 1.25
            color: "#262626"
        }
        Text {
            objectName: "versaotxt"
            width: parent.width
            text: root.view.versaotxt
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            color: "#8a8a8a"
        }
    }
}
