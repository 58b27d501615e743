import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewVelisaHtmlRenderer view

    title: qsTrId("TITULO_POST")
}
