import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The post page: the server's page in the web-view holder, the gears under it while it loads, and
// the post's footer at the bottom once the page is in.
Rectangle {
    id: page

    required property Core.ViewVelisaHtmlRenderer view

    color: Theme.postPageBackground

    Loader {
        anchors.centerIn: holder
        width: 96
        height: 84
        visible: page.view.engreVisible
        source: "carregandoEngrenagensBoca.qml"
    }

    // The holder draws the web view inside itself, above the gears, and its snapshot while the
    // view is out of sight.
    Core.WebPaneUIComponent {
        id: holder

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        Component.onCompleted: page.view.meuIframe = holder
    }

    FooterVelisaDurvane {
        id: footer

        anchors.bottom: parent.bottom
        controller: page.view.footer
        visible: page.view.footerVisible
        enabled: page.view.footerVisible
    }
}
