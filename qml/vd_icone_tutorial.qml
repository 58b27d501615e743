import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// The tutorial icon: an open book, drawn in a 48 x 48 box and scaled to the item.
Item {
    id: root
    implicitWidth: 48
    implicitHeight: 48
    property color color: Theme.titleInk

    Shape {
        anchors.centerIn: parent
        width: 48
        height: 48
        scale: Math.min(root.width, root.height) / 48
        antialiasing: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2.5
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.transparent
            startX: 24; startY: 14
            PathQuad { x: 5; y: 11; controlX: 14; controlY: 8 }
            PathLine { x: 5; y: 37 }
            PathQuad { x: 24; y: 40; controlX: 14; controlY: 34 }
            PathQuad { x: 43; y: 37; controlX: 34; controlY: 34 }
            PathLine { x: 43; y: 11 }
            PathQuad { x: 24; y: 14; controlX: 34; controlY: 8 }
            PathLine { x: 24; y: 40 }
        }
    }
}
