import QtQuick
import Quelvo.Core as Core

// The media carousel: the post's media side by side, one page each, in a horizontal list that
// snaps to pages; over them the dot indicator and the two swipe hints. The controller decides; this
// layout reports its size, the list's scroll position and the taps.
Item {
    id: root

    required property Core.CarrosselDestaques carrossel

    visible: carrossel.visible
    enabled: carrossel.inputEnabled
    clip: true

    Component.onCompleted: carrossel.creationComplete(width, height)
    onWidthChanged: carrossel.filhomeuScroller_resizeHandler(width, height)
    onHeightChanged: carrossel.filhomeuScroller_resizeHandler(width, height)

    ListView {
        id: lista
        objectName: "lista"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.DragAndOvershootBounds
        // Only the pages in view are made, and they are reused.
        cacheBuffer: 0
        reuseItems: true
        model: root.carrossel.lista

        delegate: X__ProdutoListSkinHorizontal_Carrossel {
            width: ListView.view.width
            height: ListView.view.height
        }

        onContentXChanged: root.carrossel.bindScrolHorizontal(contentX - originX)

        // A tap selects the item of the page under it (the handler stands in the list's content,
        // so the point is in content coordinates).
        TapHandler {
            onTapped: (eventPoint) => root.carrossel.lista_clickHandler(
                          lista.indexAt(eventPoint.position.x, eventPoint.position.y))
        }
    }

    Connections {
        target: root.carrossel
        function onVoltarAoInicio() {
            lista.positionViewAtBeginning()
        }
    }

    CurrentMediaIndicator {
        id: compBolinhas
        objectName: "compBolinhas"
        indicator: root.carrossel.compBolinhas
        x: 0
        y: root.carrossel.compBolinhas.top
        width: root.width
        height: Math.max(8, Math.round(root.height * 0.022))
    }

    SwipeHintPicture {
        id: tutoSwipeHorizontal
        objectName: "tutoSwipeHorizontal"
        hint: root.carrossel.tutoSwipeHorizontal
        direction: "horizontal"
        width: Math.round(Math.min(root.width, root.height) * 0.34)
        height: implicitHeight * width / implicitWidth
        anchors.centerIn: parent
    }

    SwipeHintPicture {
        id: tutoSwipeVertical
        objectName: "tutoSwipeVertical"
        hint: root.carrossel.tutoSwipeVertical
        direction: "vertical"
        width: Math.round(Math.min(root.width, root.height) * 0.34)
        height: implicitHeight * width / implicitWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.2
    }
}
