import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewVelisaTutorial view

    title: qsTrId("TITULO_TUTORIAL")
}
