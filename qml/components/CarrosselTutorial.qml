import QtQuick
import Quelvo.Core as Core
import Quelvo.Ui

// The tutorial carousel: the post's pages side by side in a horizontal list that settles on whole
// pages, the dot indicator over the bottom of the pages, and the vertical swipe that asks for the
// previous (+1, downwards) or the next post (-1, upwards).
Item {
    id: root

    required property Core.CarrosselTutorial carrossel
    // How far a drag must go, mostly upwards or downwards, to count as a swipe.
    readonly property real swipeDistance: 60

    signal verticalSwipe(int offsetY)
    signal closeTutorial

    clip: true

    Component.onCompleted: {
        carrossel.setPageWidth(width)
        carrossel.creationComplete()
    }
    onWidthChanged: carrossel.setPageWidth(width)

    ListView {
        id: lista
        objectName: "listaTutorial"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.DragAndOvershootBounds
        cacheBuffer: 0
        model: root.carrossel.lista

        delegate: X__ProdutoListSkinHorizontal_Carrossel_Tutorial {
            width: ListView.view.width
            height: ListView.view.height
            onCloseTutorial: () => root.closeTutorial()
        }

        onContentXChanged: root.carrossel.bindScrolHorizontal(contentX - originX)
    }

    Connections {
        target: root.carrossel
        function onVoltarAoInicio() {
            lista.positionViewAtBeginning()
        }
    }

    DragHandler {
        id: swipe
        target: null
        xAxis.enabled: false
        onActiveChanged: {
            if (active)
                return
            const dy = swipe.centroid.position.y - swipe.centroid.pressPosition.y
            if (Math.abs(dy) >= root.swipeDistance)
                root.verticalSwipe(dy > 0 ? 1 : -1)
        }
    }

    CurrentMediaIndicator {
        id: compBolinhas
        objectName: "compBolinhas"
        indicator: root.carrossel.compBolinhas
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.height * 0.05 }
        height: Math.max(8, Math.round(root.height * 0.022))
    }
}
