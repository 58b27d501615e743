import QtQuick
import QtQuick.Shapes
import Quelvo.Ui

// The play icon laid over a video's picture: a shaded disc with a ring and a triangle, drawn in a
// 100 x 100 box and scaled to the item. It has no behaviour.
Item {
    id: root
    implicitWidth: 100
    implicitHeight: 100

    Shape {
        anchors.centerIn: parent
        width: 100
        height: 100
        scale: Math.min(root.width, root.height) / 100
        antialiasing: true

        ShapePath {
            strokeColor: Theme.playMark
            strokeWidth: 4
            fillColor: Theme.playDisc
            PathAngleArc { centerX: 50; centerY: 50; radiusX: 46; radiusY: 46; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.playMark
            strokeWidth: 4
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.playMark
            startX: 40; startY: 30
            PathLine { x: 72; y: 50 }
            PathLine { x: 40; y: 70 }
            PathLine { x: 40; y: 30 }
        }
    }
}
