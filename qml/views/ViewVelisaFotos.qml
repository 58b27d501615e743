import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewVelisaFotos view

    title: qsTrId("TITULO_FOTOS")
}
