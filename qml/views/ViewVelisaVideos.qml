import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The video feed: the feed's layout with the play icon over the post's video, and the full-screen
// player's holder over everything while the feed is wide. The whole area is the video area
// (contemvideo) whose resizes the feed follows.
PostFeedLayout {
    id: root
    required property Core.ViewVelisaVideos view

    feed: view
    enabled: view.inputEnabled
    otherFeedSymbol: "vd_btn_foto_redondo.qml"
    otherFeedName: qsTrId("BOTAO_VER_FOTOS")
    headerHeight: view.headerHeight

    onHeaderImplicitHeightChanged: {
        if (headerImplicitHeight > 0)
            view.alturaheader = headerImplicitHeight
    }
    onWidthChanged: view.contemvideo_resizeHandler(width, height)
    onHeightChanged: view.contemvideo_resizeHandler(width, height)

    Loader {
        id: btnplay
        objectName: "btnplay"
        anchors.centerIn: parent
        width: root.iconHeight * 1.1
        height: width
        visible: root.view.btnplayVisible && root.view.hasPost && root.view.lista.visible
        source: "vd_btn_play.qml"
    }

    Rectangle {
        id: holderVideo
        objectName: "holderVideo"
        anchors.fill: parent
        visible: root.view.todeWide
        color: Theme.videoBackdrop

        // The player's page in a web view of its own, made for each player and gone with it. The view
        // comes with the app's web engine; where none is linked the players draw nothing.
        Loader {
            id: playerPage
            objectName: "playerPage"
            anchors.centerIn: parent
            readonly property Core.VideoPlayer player: root.view.holderVideo
            width: player ? Math.min(parent.width, player.size.width) : 0
            height: player ? Math.min(parent.height, player.size.height) : 0
            // Drawn from the start, seen once the player is ready.
            opacity: player && player.isReady ? 1 : 0
            onPlayerChanged: {
                if (player && player.drawsPage)
                    setSource("qrc:/quelvo/webengine/VideoPlayerPage.qml", { player: player })
                else
                    source = ""
            }
        }
    }
}
