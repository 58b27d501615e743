import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The video feed.
PostFeedLayout {
    required property Core.ViewVelisaVideos view

    feed: view
    enabled: view.inputEnabled
    otherFeedSymbol: "vd_btn_foto_redondo.qml"
    otherFeedName: qsTrId("BOTAO_VER_FOTOS")
}
