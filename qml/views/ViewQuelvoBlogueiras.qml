import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewQuelvoBlogueiras view

    title: qsTrId("TITULO_BLOGUEIRAS")
}
