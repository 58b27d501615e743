import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The version lid: the app's logo and the two texts, on the edition's colour, with no way out.
Rectangle {
    id: root
    required property Core.ViewTampa view
    color: view.corDinamica

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: 28

        Image {
            objectName: "homeLoginPic"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 63
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: Theme.picture(root.view.getAppLogo)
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
            color: Theme.getFontColorForLightPages
        }
        Text {
            objectName: "versaotxt"
            width: parent.width
            text: root.view.versaotxt
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Theme.getFontColorForLightPages
        }
    }
}
