import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// About the network: the network's logo, two paragraphs, the version and, in the personality
// edition, the badge of the store of the device's platform.
Rectangle {
    id: page

    required property Core.ViewSobre view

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

            Loader {
                objectName: "logo_quelvo_23"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 64
                source: "qrc:/Quelvo/Ui/vd_logo_full.qml"
            }
            AboutText {
                objectName: "sobre_quelvo_paragrafo_1"
                content: page.view.sobre_quelvo_paragrafo_1
            }
            AboutText {
                objectName: "sobre_quelvo_paragrafo_2"
                content: page.view.sobre_quelvo_paragrafo_2
            }
            AboutText {
                objectName: "versionLabel"
                content: page.view.meuVersionLabel
                font.pixelSize: 16
                color: Theme.noteInk
            }
            Item {
                width: parent.width
                height: 16
            }
            StoreBadge {
                objectName: "googlePlayDownload"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.view.getGooglePlayDownload
                caption: qsTrId("SOBRE_BADGE_GOOGLE")
                store: "Google Play"
                onClicked: page.view.baixar_clickHandler(null)
            }
            StoreBadge {
                objectName: "iOSDownload"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.view.getAppletStoreDownload
                caption: qsTrId("SOBRE_BADGE_APPLE")
                store: "App Store"
                onClicked: page.view.baixar_clickHandler(null)
            }
        }
    }
}
