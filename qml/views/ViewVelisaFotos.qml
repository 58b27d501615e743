import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The photo feed.
PostFeedLayout {
    id: fotos

    required property Core.ViewVelisaFotos view

    feed: view
    enabled: view.inputEnabled

    // The picture of the ad that a cover or another screen found on the screen; taps go through it.
    Core.BannerSnapshot {
        anchors.fill: parent
        z: 10
        banner: fotos.view.bannerZaum
        visible: fotos.view.bannerZaum.hasSnapshot
    }
}
