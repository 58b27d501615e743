import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The layout of a feed screen: the post in the middle page of a vertical scroller three pages
// tall, with the first pictures of the post above and below it on the pages a drag brings into
// view; the feed header at the top, the post footer at the bottom, and the round share button and
// the button to the other feed over the post. The feed controller decides what shows; this layout
// reports the scroller's position and the taps.
Item {
    id: root

    required property Core.PostFeed feed
    // The drawn symbol of the button to the other feed.
    property string otherFeedSymbol: "vd_btn_video_redondo.qml"
    property string otherFeedName: qsTrId("BOTAO_VER_VIDEOS")
    // The header's height; negative: its own (headerImplicitHeight).
    property real headerHeight: -1
    readonly property real headerImplicitHeight: headerItem.implicitHeight
    // The icon height: a fifth of the shorter side.
    readonly property real iconHeight: Math.min(width, height) * 0.2

    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.carouselBackground
    }

    onHeightChanged: {
        root.feed.paidaimagem.viewHeight = height
        paidaimagem.contentY = height
    }

    Flickable {
        id: paidaimagem
        objectName: "paidaimagem"
        anchors.fill: parent
        contentWidth: width
        contentHeight: height * 3
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.feed.hasPost
        // A released drag settles on a page: past a quarter of the view, the page it leans to.
        readonly property real pageHeight: height

        // Only positions within the pages count: a size change (the host hides the screen while
        // another covers it, a turn) moves the scroller without the user.
        onContentYChanged: {
            if (height > 0 && height === root.feed.paidaimagem.viewHeight && contentHeight === height * 3)
                root.feed.paidaimagem.bindScrolVerticalPosition(contentY)
        }
        onMovementEnded: settle()
        onFlickEnded: settle()

        function settle() {
            if (dragging || moving && !flicking)
                return
            let target = pageHeight
            if (contentY > pageHeight * 1.25)
                target = pageHeight * 2
            else if (contentY < pageHeight * 0.75)
                target = 0
            snap.to = target
            snap.restart()
        }

        // Every touch-down on the post; the point goes on to the scroller and the carousel.
        PointHandler {
            target: null
            onActiveChanged: {
                if (active)
                    root.feed.paidaimagem.paidaimagem_mouseDownHandler()
            }
        }

        NumberAnimation {
            id: snap
            target: paidaimagem
            property: "contentY"
            duration: 140
            easing.type: Easing.OutQuad
        }

        Connections {
            target: root.feed.paidaimagem
            function onScrollToMiddle() {
                snap.stop()
                paidaimagem.contentY = paidaimagem.pageHeight
            }
        }

        Item {
            id: paginaAnterior
            width: paidaimagem.width
            height: paidaimagem.pageHeight
            y: 0
            Core.ImageOrvani_01 {
                anchors.fill: parent
                skin: Theme.getImageSkin
                source: root.feed.imagemAnterior
                visible: root.feed.imagemAnterior !== ""
            }
        }

        CarrosselDestaques {
            id: lista
            objectName: "lista"
            carrossel: root.feed.lista
            y: paidaimagem.pageHeight
            width: paidaimagem.width
            height: paidaimagem.pageHeight
        }

        Item {
            id: paginaSeguinte
            width: paidaimagem.width
            height: paidaimagem.pageHeight
            y: paidaimagem.pageHeight * 2
            Core.ImageOrvani_01 {
                anchors.fill: parent
                skin: Theme.getImageSkin
                source: root.feed.imagemSeguinte
                visible: root.feed.imagemSeguinte !== ""
            }
        }
    }

    Column {
        id: botoes
        anchors { right: parent.right; rightMargin: root.iconHeight * 0.15 }
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        anchors.bottomMargin: root.iconHeight * 0.15
        spacing: root.iconHeight * 0.1

        Loader {
            id: grupobotaoShare
            objectName: "grupobotaoShare"
            width: root.iconHeight * 0.75
            height: width
            visible: root.feed.shareVisible
            enabled: visible
            Component.onCompleted: setSource("vd_btn_share_redondo.qml", { "controller": root.feed.botaoShare })
        }
        Loader {
            id: iconeGoFotos
            objectName: "iconeGoFotos"
            width: root.iconHeight * 0.75
            height: width
            visible: root.feed.goOtherVisible && root.feed.trocarFotosVisible
            enabled: visible
            Component.onCompleted: setSource(root.otherFeedSymbol, { "controller": root.feed.trocarFotos })
        }
    }

    FooterVelisaDurvane {
        id: footer
        objectName: "footer"
        controller: root.feed.footer
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.feed.footerVisible
    }

    HeaderVelisaDurvane {
        id: headerItem
        objectName: "header"
        header: root.feed.header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.headerHeight >= 0 ? root.headerHeight : implicitHeight
    }
}
