import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// About the personality: her logo and two paragraphs.
Rectangle {
    id: page

    required property Core.ViewSobreVelisa view

    color: Theme.getAppBackgroundColor

    Flickable {
        anchors.fill: parent
        contentHeight: tudoo.implicitHeight + 2 * tudoo.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: tudoo
            objectName: "tudoo"
            x: 36
            y: 36
            width: parent.width - 2 * x
            spacing: 0

            AccountLogo {
                objectName: "homeLoginPic"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 300)
                height: 110
                path: page.view.getAppLogo
            }
            AboutText {
                objectName: "sobre_velisa_paragrafo_1"
                content: page.view.sobre_velisa_paragrafo_1
            }
            AboutText {
                objectName: "sobre_velisa_paragrafo_2"
                content: page.view.sobre_velisa_paragrafo_2
            }
        }
    }
}
