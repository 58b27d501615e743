import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The network's home: the grid of the latest posts in two columns, the empty-grid note while the
// grid is empty, and under the grid the spacer that keeps room for the smart banner.
Rectangle {
    id: screen

    required property Core.ViewQuelvoHome view

    readonly property real tileWidth: Theme.homeTileWidth(width)
    readonly property real tileHeight: Theme.homeTileHeight(width)

    color: Theme.homePageBackground
    enabled: view.inputEnabled

    GridView {
        id: listaDeUltimosPosts
        objectName: "listaDeUltimosPosts"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: spacer.top }
        leftMargin: Theme.homeGridGap / 2
        rightMargin: Theme.homeGridGap / 2
        topMargin: Theme.homeGridGap / 2
        bottomMargin: Theme.homeGridGap / 2
        clip: true
        model: screen.view.listaDeUltimosPosts
        cellWidth: screen.tileWidth
        cellHeight: screen.tileHeight
        // Tiles live only in view and two rows beyond it, and are reused.
        cacheBuffer: cellHeight * 2
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: RendererListBlogueirasPost {
            width: Theme.homeTileWidth(GridView.view.width)
            height: Theme.homeTileHeight(GridView.view.width)
            gap: Theme.homeGridGap
            onTileTapped: row => screen.view.tile_clickHandler(row)
            onStarTapped: row => screen.view.imgEstrela_clickHandler(row)
        }
    }

    Text {
        id: lblMensagem2
        objectName: "lblMensagem2"
        visible: screen.view.lblMensagem2Visible
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 36 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: screen.view.lblMensagem2
        color: Theme.homeNoteInk
        font.pixelSize: 24
    }

    // Room for the smart banner, which the window draws over the bottom of the screens.
    Item {
        id: spacer
        objectName: "adSpacer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: screen.view.getAdCoenficiente
    }
}
