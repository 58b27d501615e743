import QtQuick
import Quelvo.Ui

// The quiet page of a screen whose content is still to come: the still mark in a soft disc, the
// screen's title and a short note.
Rectangle {
    id: page

    property string title
    property string note: qsTrId("TELA_EM_BREVE")

    color: Theme.getAppBackgroundColor

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -page.height * 0.06
        spacing: 22

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 168
            height: 168
            radius: width / 2
            color: Theme.accentWash

            Loader {
                anchors.centerIn: parent
                width: 104
                height: 104
                source: "vd_logo_parado.qml"
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.title
            color: Theme.titleInk
            font.pixelSize: 34
            font.bold: true
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, page.width * 0.8)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.note
            color: Theme.noteInk
            font.pixelSize: 22
        }
    }
}
