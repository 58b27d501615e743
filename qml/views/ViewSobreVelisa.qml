import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewSobreVelisa view

    title: qsTrId("TITULO_SOBRE_VELISA")
}
