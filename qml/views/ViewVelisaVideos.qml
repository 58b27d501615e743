import QtQuick
import Quelvo.Core as Core

PlaceholderScreen {
    required property Core.ViewVelisaVideos view

    title: qsTrId("TITULO_VIDEOS")
}
